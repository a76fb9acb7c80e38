# Works out the installer's codes instead of drawing them at random, so that the same files
# always give the same MSI: the product code from the version (a later version is another
# product, which replaces this one), written into the WiX source OUTPUT; and the package code
# from all that the package is made of, written to OUTPUT.package-code (wixl draws one of its
# own, which the build replaces with this one).
#   cmake -DTEMPLATE=… -DOUTPUT=… -DPROJECT_VERSION=… -DWINDOWS_STAGE=… -DFILES=… -P msi-codes.cmake
set(upgrade_code 0635A0FB-7FFD-441C-87C2-5BDE2A51B24C) # as in the template; it never changes
string(UUID PRODUCT_CODE NAMESPACE ${upgrade_code} NAME "Parabola ${PROJECT_VERSION}" TYPE SHA1
       UPPER)
set(content)
foreach(file IN LISTS TEMPLATE FILES)
  file(SHA256 ${file} hash)
  get_filename_component(name ${file} NAME)
  string(APPEND content "${hash} ${name}\n")
endforeach()
string(UUID PACKAGE_CODE NAMESPACE ${upgrade_code} NAME "${content}" TYPE SHA1 UPPER)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
file(WRITE ${OUTPUT}.package-code "{${PACKAGE_CODE}}")
