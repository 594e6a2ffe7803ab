// The maintenance quotation's row of the sales documents' print dialog.
#include "forms/servicos/SelEmissaoOrcamentoManutencao.h"

#include <memory>

#include "Lib/core/LibFuncoes.h"
#include "forms/vendas/SelEmissaoDocumentoVenda.h"

// The kind's own class, for the rights and the screens' trees.
class TSelEmissaoOrcamentoManutencao : public TSelEmissaoDocumentoVenda {
  // Goes with KV_DEFINE_CLASSE below, which must name this class and the same base.
  KV_CLASSE
public:
  // Binds the base dialog to this document's row; the key, the list and the closing flag go
  // through unchanged. The class adds no behaviour, so what differs from other sales documents is
  // found in the row.
  TSelEmissaoOrcamentoManutencao(TComponent* AOwner, int Pk, const std::string& Lista, bool FechaAposImprimir)
      : TSelEmissaoDocumentoVenda(AOwner, EmissaoOrcamentoManutencao, Pk, Lista, FechaAposImprimir) {}
};

// In the row that follows, the two lists separated by semicolons match by position: CODIGO has the
// title "Código Orçamento", DATA "Emissão", CODIGOCLIENTE "Código Cliente" and NOME "Cliente". A
// column added to one list needs its title at the same place in the other. The row's first string
// repeats the class name and must change with it.
KV_DEFINE_CLASSE(TSelEmissaoOrcamentoManutencao, TSelEmissaoDocumentoVenda, )

const TEmissaoDocumentoVenda EmissaoOrcamentoManutencao{"TSelEmissaoOrcamentoManutencao",
                                                        "Emissão de Orcamento de Manutenção",
                                                        "Orçamento Inicial",
                                                        "Orçamento Final",
                                                        "Configuração de Orcamento",
                                                        "OrcamentosManutencaoEmissao",
                                                        "CODIGO;DATA;CODIGOCLIENTE;NOME;",
                                                        "Código Orçamento;Emissão;Código Cliente;Cliente;",
                                                        "dspOrcManutencaoSelecionados",
                                                        8,
                                                        7,
                                                        nullptr,
                                                        "Orcamento ",
                                                        true,
                                                        nullptr,
                                                        "BBOk",
                                                        "BtnEmail",
                                                        "BBSair",
                                                        0,
                                                        0,
                                                        "Os orçamentos selecionados pertencem a clientes diferentes."};

// The dialog lives only for this call: ExibeModal returns when it is closed, and the unique_ptr
// then destroys it, also if an exception is thrown.
void AbreSelEmissaoOrcamentoManutencao(TComponent* Dono, int Pk, const std::string& Lista, bool FechaAposImprimir) {
  std::unique_ptr<TSelEmissaoOrcamentoManutencao> Form(
      new TSelEmissaoOrcamentoManutencao(Dono, Pk, Lista, FechaAposImprimir));
  ExibeModal(*Form);
}
