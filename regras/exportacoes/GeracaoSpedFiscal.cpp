/*
 * Runs the export in a fixed order: the component takes the period and the file, Preenchimento
 * fills the blocks, and the component writes the file last. SoBlocoK chooses the short run, with
 * only H and K between the two steps of block 0.
 */
#include "regras/exportacoes/GeracaoSpedFiscal.h"

#include "platform/base/Texto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "regras/exportacoes/ArquivosECF.h"

namespace RegrasSpedFiscal {

bool GeraSpedFiscal(SPEDFiscal::TVEZuSPEDFiscal& Componente, TPreenchimentoSpedFiscal& Preenchimento,
                    const TClientDataSet& Empresas, TDateTime Inicio, TDateTime Fim, const TOpcoesSpedFiscal& Opcoes) {
  // Tested before the first setter, so a false result leaves the component as it was.
  if (Utf8::Apara(Empresas.FieldByName("PerfilSPEDFiscal").AsString()).empty()) return false;
  try {
    Componente.AtribuiDataInicial(Inicio);
    Componente.AtribuiDataFinal(Fim);
    Componente.AtribuiArquivo(Opcoes.Arquivo);
    Componente.AtribuiPath(Opcoes.Pasta);
    Componente.AtribuiCurMascara("#0.00");
    Componente.AtribuiBlocoKEmTodoPeriodo(Opcoes.SoBlocoK);
    Preenchimento.ParticipantesPorDocumento = Opcoes.SoBlocoK;
    Preenchimento.Bloco0Abertura(Opcoes.Substituto, !Opcoes.SoBlocoK);
    if (Opcoes.SoBlocoK) {
      Preenchimento.BlocoH(Opcoes.DataInventario);
      Preenchimento.BlocoK(false, true);
    } else {
      Preenchimento.BlocoC(!Opcoes.ArquivosECF.empty());
      // The files are merged through the block C writer, so they follow BlocoC, which is told
      // beforehand whether there are any.
      for (const std::string& Arquivo : Opcoes.ArquivosECF)
        IncluiArquivoECF(Preenchimento, Componente.EscritorBlocoC(), Arquivo, Opcoes.LinhaECF);
      Preenchimento.BlocoD();
      Preenchimento.BlocoE();
      Preenchimento.BlocoG();
      Preenchimento.BlocoH(Opcoes.DataInventario);
      Preenchimento.BlocoK(Opcoes.BlocoKCompleto);
      Preenchimento.Bloco1();
    }
    Preenchimento.Bloco0Final();
    Preenchimento.Andamento("Gerando o Arquivo.");
  } catch (...) {
    // Registers filled before the failure are dropped, and the same exception goes on to the
    // caller.
    Componente.LimpaBlocos();
    throw;
  }
  Componente.GeraArquivoCompleto();
  return true;
}

}  // namespace RegrasSpedFiscal
