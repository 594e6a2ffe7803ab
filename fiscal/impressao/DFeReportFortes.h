#pragma once
// Copies a fiscal printout's settings onto a report of the report layer, its
// print and PDF output and its pictures.
#include <string>

#include "fiscal/impressao/DFeReport.h"
#include "platform/report/Objetos.h"
#include "platform/report/Relatorio.h"
#include "platform/report/Saida.h"

class TDFeReportFortes {
public:
  // With NumCopias above 0: the printer named by Impressora and the copies.
  static void ConfiguraImpressao(Rel::TOpcoesImpressao& Opcoes, const TVEZuDFeReport& DFeReport);
  static void ConfiguraMargens(Rel::TRelatorio& Relatorio, const TVEZuDFeReport& DFeReport);
  // The PDF file to write: a name without a folder goes into the program's
  // folder; a missing folder is created. Raises EVEZuException for an empty
  // name or a folder that cannot be created.
  static std::string ConfiguraFiltroPdf(const std::string& Arquivo);
  // From the file of that name, else from the text's own bytes (PNG, JPEG,
  // BMP); false, with the picture empty, when neither loads.
  static bool CarregaLogo(Rel::TImagem& Imagem, const std::string& Logo);
  static void AplicaConfigExpandeLogo(Rel::TImagem& Imagem, const TExpandeLogoMarcaConfig& Config);
};
