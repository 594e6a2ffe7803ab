#pragma once
// What the report-run tests share: the folder queues as printers (the
// default one "Texto"), a CUPS without printers, the headless driver, the
// scripted message boxes and the environment's company and system.
#include <functional>
#include <string>
#include <vector>

#include "FilaFalsa.h"
#include "Filas.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"

class TLibConfigImpressao;

// The lines joined by CR LF, as a text page holds them.
std::string Junta(const std::vector<std::string>& Linhas);

class TAmbienteRelatorio {
public:
  TAmbienteRelatorio();
  TFilasTeste Filas;
  TFilaFalsa Cups;
  TDriverSemJanela Driver;
  TRoteiroInteracao Roteiro;

  // The next set-up dialog: Faz changes it, then "&Confirma" is pressed.
  void Configura(std::function<void(TLibConfigImpressao&)> Faz = {});
  // The next save dialog gets that name and "&Salvar".
  void SalvaComo(const std::string& Arquivo);
  // The texts of the message boxes shown.
  std::vector<std::string> Mensagens() const { return Roteiro.Textos(); }
};
