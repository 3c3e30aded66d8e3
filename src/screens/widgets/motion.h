// Small movements that a template gives to a widget. They are looks only, and start whenever the widget is shown.
#pragma once

#include "engine/scene/component.h"

// Runs from 0 to 1 over `seconds` of real time, once or for ever.
class Motion : public Component {
 public:
  void Configure(const Attributes& attributes) override;
  void Restart();

 protected:
  Motion(float seconds, bool loops) : seconds_(seconds), loops_(loops) {}
  virtual void Apply(float progress) = 0;
  void SetAlpha(float alpha) const;
  void SetScale(float scale) const { node()->local_scale = {scale, scale, 1}; }

 private:
  void OnEnable() override { Restart(); }
  void OnUpdate() override;

  float seconds_;
  bool loops_;
  float progress_ = 0;
};

// Springs up to its size: how a popup opens.
class PopIn : public Motion {
 public:
  PopIn() : Motion(0.22f, false) {}

 private:
  void Apply(float progress) override;
};

// Flares up and fades away.
class Burst : public Motion {
 public:
  Burst() : Motion(0.5f, false) {}

 private:
  void Apply(float progress) override;
};

// Turns clockwise.
class Spin : public Motion {
 public:
  Spin() : Motion(24, true) {}

 private:
  void Apply(float progress) override;
};

// Dims and brightens.
class Pulse : public Motion {
 public:
  Pulse() : Motion(1.6f, true) {}

 private:
  void Apply(float progress) override;
};
