/*
 * Puts the global environment into a known state and registers handlers that act when a form
 * opens, so Configura and SalvaComo must be called before the run that shows the dialog.
 */
#include "Relatorios.h"

#include "Lib/core/KvAmbiente.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Lib/printing/LibSalvaArquivo.h"
#include "platform/os/IniFile.h"

std::string Junta(const std::vector<std::string>& Linhas) {
  std::string T;
  // The break goes before each line but the first, so the text doesn't end in one.
  for (size_t I = 0; I < Linhas.size(); ++I) T += (I ? "\r\n" : "") + Linhas[I];
  return T;
}

TAmbienteRelatorio::TAmbienteRelatorio() {
  UsaServidor(Cups.Porta());
  TKvAmbiente& A = KvAmbiente();
  A.CodigoEmpresa = 1;
  A.NomeEmpresa = "EMPRESA TESTE LTDA";
  A.NomeSistema = "Kovra Empresarial";
  A.Versao = "1.0.0";
  A.ImpressaoCancelada = false;
  TIniFile(A.CaminhoArquivoIni()).WriteString("Impressoras", "Padrao", "Texto");
}

void TAmbienteRelatorio::Configura(std::function<void(TLibConfigImpressao&)> Faz) {
  // Faz is captured by value because the handler runs after Configura has returned.
  Driver.QuandoAbrir([Faz](TCustomForm& Form) {
    auto& Config = dynamic_cast<TLibConfigImpressao&>(Form);
    if (Faz) Faz(Config);
    TDriverSemJanela::Clica(*Config.BtnConfirma);
  });
}

void TAmbienteRelatorio::SalvaComo(const std::string& Arquivo) {
  Driver.QuandoAbrir([Arquivo](TCustomForm& Form) {
    auto& Dialogo = dynamic_cast<TLibSalvaArquivo&>(Form);
    Dialogo.EDNome->SetText(Arquivo);
    TDriverSemJanela::Clica(*Dialogo.BtnSalvar);
  });
}
