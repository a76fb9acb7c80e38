// The curves as sound, made by the module and played through Web Audio.

export class Sound {
  constructor(plot) {
    this.plot = plot;
    this.audio = null; // the AudioContext, made by the first sound (a key or a touch allows it)
    this.playing = null; // { source, curves } while a sound plays
  }

  // Whether the curves (not a column's tone) are playing.
  get playingCurves() {
    return Boolean(this.playing && this.playing.curves);
  }

  stop() {
    if (!this.playing) return;
    this.playing.source.onended = null;
    this.playing.source.stop();
    this.playing = null;
  }

  // Plays the module's last sound (the curves' where `curves`, or a column's tone) in place of
  // whatever plays; false where the browser has no audio output.
  play(curves) {
    this.stop();
    const samples = this.plot.samples();
    if (samples.length === 0) return true; // a column without the curve: silence
    const AudioOutput = window.AudioContext || window.webkitAudioContext;
    if (!AudioOutput) return false;
    try {
      if (!this.audio) this.audio = new AudioOutput();
      if (this.audio.state === 'suspended') this.audio.resume();
      const frames = samples.length / 2;
      const buffer = this.audio.createBuffer(2, frames, this.plot.constants.sampleRate);
      for (let channel = 0; channel < 2; channel++) {
        const data = buffer.getChannelData(channel);
        for (let i = 0; i < frames; i++) data[i] = samples[2 * i + channel] / 32768;
      }
      const source = this.audio.createBufferSource();
      source.buffer = buffer;
      source.connect(this.audio.destination);
      const sound = { source, curves };
      source.onended = () => { if (this.playing === sound) this.playing = null; };
      source.start();
      this.playing = sound;
      return true;
    } catch (error) {
      return false;
    }
  }
}
