#pragma once
// A taxpayer in register 0000 whose every check passes, for the tests of the
// EFD ICMS/IPI writers.
#include <string>

#include "fiscal/sped/icmsipi/Bloco_0.h"
#include "tests/fiscal/sped/AuxiliarSPED.h"

inline void PreencheContribuinte(SPEDFiscal::TRegistro0000& R, const std::string& Nome,
                                 SPEDFiscal::TEFDIndAtiv Atividade) {
  R.NOME = Nome;
  R.CNPJ = "11222333000181";
  R.UF = "SP";
  R.IE = "110042490114";
  R.COD_MUN = 3550308;
  R.IND_ATIV = Atividade;
}

inline void PreparaEntidade(SPEDFiscal::TBloco_0& B, TDateTime Inicio, TDateTime Fim,
                            SPEDFiscal::TEFDCodVer Versao) {
  ConfiguraBloco(B, Inicio, Fim);
  SPEDFiscal::TRegistro0000& R = B.PegaRegistro0000();
  R.COD_VER = Versao;
  R.DT_INI = Inicio;
  R.DT_FIN = Fim;
  PreencheContribuinte(R, "Empresa Teste Ltda", SPEDFiscal::atOutros);
}
