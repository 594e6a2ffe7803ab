#pragma once
// The run of the SPED Fiscal export once its row sets are open: the
// component set up for the month, the registers filled block by block, the
// fiscal-printer files merged and the whole file written.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "regras/exportacoes/SpedFiscal.h"

namespace RegrasSpedFiscal {

struct TOpcoesSpedFiscal {
  std::string Pasta, Arquivo;
  bool Substituto = false;
  bool BlocoKCompleto = false;
  // The file of the stock balances: block 0 without 0100 and 0400, block H
  // when the inventory is given, block K in any period without production,
  // participants known by their document, every other block without data.
  bool SoBlocoK = false;
  // The inventory's date, in the months whose file carries it.
  std::optional<TDateTime> DataInventario;
  std::vector<std::string> ArquivosECF;
  // The line of a fiscal-printer file read and the file's count of lines.
  std::function<void(int Linha, int Total)> LinhaECF;
};

// False, with nothing written, when the company has no profile
// (MensagemPerfilNaoDefinido). A failure leaves no file and the component's
// registers empty.
bool GeraSpedFiscal(SPEDFiscal::TVEZuSPEDFiscal& Componente, TPreenchimentoSpedFiscal& Preenchimento,
                    const TClientDataSet& Empresas, TDateTime Inicio, TDateTime Fim, const TOpcoesSpedFiscal& Opcoes);

}  // namespace RegrasSpedFiscal
