#pragma once
// The hourglass over every form while it lives: the screen's cursor becomes
// crHourGlass and comes back as it was when it goes, also when an exception
// leaves the block it guards.
class TAmpulheta {
public:
  TAmpulheta();
  ~TAmpulheta();
  TAmpulheta(const TAmpulheta&) = delete;
  TAmpulheta& operator=(const TAmpulheta&) = delete;

private:
  int FAnterior;
};
