#pragma once
// Typing into the control in focus: plain characters are typed, keys go in
// braces ("{BS}", "{DEL}", "{INS}", "{S+INS}", "{S+DEL}", "{LEFT}", "{RIGHT}",
// "{HOME}", "{END}", "{C+RIGHT}", "{C+LEFT}", "{ESC}", "{ENTER}", "{TAB}",
// "{CTRLV}").
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/ui/SemJanela.h"

inline void Tecla(const std::string& Sequencia) {
  using namespace Teclas;
  static const std::map<std::string, std::pair<uint16_t, TShiftState>> Nomes{
      {"BS", {VK_BACK, 0}},
      {"DEL", {VK_DELETE, 0}},
      {"S+DEL", {VK_DELETE, ssShift}},
      {"INS", {VK_INSERT, 0}},
      {"S+INS", {VK_INSERT, ssShift}},
      {"LEFT", {VK_LEFT, 0}},
      {"RIGHT", {VK_RIGHT, 0}},
      {"HOME", {VK_HOME, 0}},
      {"END", {VK_END, 0}},
      {"C+RIGHT", {VK_RIGHT, ssCtrl}},
      {"C+LEFT", {VK_LEFT, ssCtrl}},
      {"ESC", {VK_ESCAPE, 0}},
      {"ENTER", {VK_RETURN, 0}},
      {"TAB", {VK_TAB, 0}},
      {"DOWN", {VK_DOWN, 0}},
      {"SHIFT", {VK_SHIFT, 0}},
  };
  for (size_t I = 0; I < Sequencia.size();) {
    if (Sequencia[I] != '{') {
      size_t Fim = Sequencia.find('{', I);
      if (Fim == std::string::npos) Fim = Sequencia.size();
      TDriverSemJanela::Digita(Sequencia.substr(I, Fim - I));
      I = Fim;
      continue;
    }
    const size_t Fim = Sequencia.find('}', I);
    const std::string Nome = Sequencia.substr(I + 1, Fim - I - 1);
    if (Nome == "CTRLV") {
      TDriverSemJanela::Digita("\x16");
    } else {
      const auto It = Nomes.find(Nome);
      if (It == Nomes.end()) throw std::invalid_argument("tecla " + Nome);
      TDriverSemJanela::Pressiona(It->second.first, It->second.second);
    }
    I = Fim + 1;
  }
}

// The name of the form's control in focus; empty when none.
inline std::string Focado(const TForm& Form) { return Form.ActiveControl() ? Form.ActiveControl()->Name() : ""; }

// Runs Passos with the form shown modally, then closes it.
inline void ComFormAberto(TForm& Form, const std::function<void()>& Passos) {
  TDriverSemJanela Driver;
  Driver.QuandoAbrir([&](TCustomForm& F) {
    Passos();
    F.SetModalResult(mrOk);
  });
  Form.ShowModal();
}
