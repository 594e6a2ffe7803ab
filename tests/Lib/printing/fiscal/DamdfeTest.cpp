/*
 * Builds one road manifest and runs its DAMDFe through the common fiscal check as mode 9.
 */
#include <gtest/gtest.h>

#include "Lib/printing/fiscal/SaidasFiscais.h"
#include "ModoFiscal.h"
#include "fiscal/mdfe/MDFeDAMDFeRL.h"
#include "fiscal/mdfe/Manifestos.h"
#include "fiscal/mdfe/VEZuMDFe.h"
#include "tests/fiscal/mdfe/Manifestos.h"
#include "tests/platform/report/Ferramentas.h"

namespace {

TEST(ModoDamdfe, Damdfe) {
  TPastaTemporaria Pasta;
  FusoDosEstados Fuso;
  MDFe::TVEZuMDFe Componente;
  MDFe::TVEZuMDFeDAMDFeRL Impressao;
  Impressao.AtribuiPathPDF(Pasta / "pdf");
  Impressao.AtribuiVEZuMDFe(&Componente);
  Impressao.MostraPreview = false;
  // M refers to the manifest inside Componente, whose address Impressao already has, so what is
  // filled in below reaches the printout. Number 77 is expected as "000.000.077".
  MDFe::TMDFe& M = Componente.Manifestos().AdicionaManifesto().MDFe;
  Rodoviario(M);
  M.ide.nMDF = 77;
  M.infMDFe.ID = "MDFe" + ChaveValida("58", 77);
  TKvSaidaDamdfe Saida(Impressao);
  ConfereModoFiscal(Saida,
                    {9, "Preparando DAMDFe...",
                     [&] { return Impressao.Impressora + "|" + std::to_string(Impressao.NumCopias()); },
                     "000.000.077"},
                    Pasta / "");
}

}  // namespace
