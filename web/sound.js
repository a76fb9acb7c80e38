// The module's audio output on the page: the curves' sound and the explored column's tone,
// played through Web Audio as the module hands them over. The module decides what plays and
// stops, and what the status bar says of it; this only plays.

export class WebAudioOutput {
  constructor() {
    this.audio = null; // the AudioContext, made by the first sound (a key or a touch allows it)
    this.source = null; // the sound that plays
  }

  get playing() {
    return this.source !== null;
  }

  stop() {
    if (!this.source) return;
    this.source.onended = null;
    this.source.stop();
    this.source = null;
  }

  // Plays `samples` (16 bits, two channels interleaved, at `rate`, seen in the module's
  // memory) in place of whatever plays; false where the browser has no audio output.
  play(samples, rate) {
    this.stop();
    if (samples.length === 0) return true;
    const AudioOutput = window.AudioContext || window.webkitAudioContext;
    if (!AudioOutput) return false;
    try {
      if (!this.audio) this.audio = new AudioOutput();
      if (this.audio.state === 'suspended') this.audio.resume();
      const frames = samples.length / 2;
      const buffer = this.audio.createBuffer(2, frames, rate);
      for (let channel = 0; channel < 2; channel++) {
        const data = buffer.getChannelData(channel);
        for (let i = 0; i < frames; i++) data[i] = samples[2 * i + channel] / 32768;
      }
      const source = this.audio.createBufferSource();
      source.buffer = buffer;
      source.connect(this.audio.destination);
      source.onended = () => { if (this.source === source) this.source = null; };
      source.start();
      this.source = source;
      return true;
    } catch (error) {
      return false;
    }
  }
}
