// The pre-invoice's row of the sales documents' print dialog.
#include "forms/servicos/SelEmissaoPreNota.h"

#include <memory>

#include "Lib/core/LibFuncoes.h"
#include "forms/vendas/SelEmissaoDocumentoVenda.h"

// The kind's own class, for the rights and the screens' trees.
class TSelEmissaoPreNota : public TSelEmissaoDocumentoVenda {
  // Pairs with KV_DEFINE_CLASSE below, and both must name this class. The same name stands as text
  // in .Classe of EmissaoPreNota, so a rename has to touch all three.
  KV_CLASSE
public:
  // Only the owner and the key vary from call to call. What sets this document apart from the
  // others of the shared dialog lies in the EmissaoPreNota table, so a change of caption, columns
  // or provider is made there and needs no new method here.
  TSelEmissaoPreNota(TComponent* AOwner, int Pk) : TSelEmissaoDocumentoVenda(AOwner, EmissaoPreNota, Pk, "", false) {}
};

KV_DEFINE_CLASSE(TSelEmissaoPreNota, TSelEmissaoDocumentoVenda, )

const TEmissaoDocumentoVenda EmissaoPreNota{.Classe = "TSelEmissaoPreNota",
                                            .Caption = "Emissão de Pré-Nota",
                                            .RotuloInicial = "Pré-Nota Inicial",
                                            .RotuloFinal = "Pré-Nota Final",
                                            .RotuloConfiguracao = "Configuração da Pré-Nota",
                                            .LookupDocumentos = "PreNotasEmissao",
                                            .ColunasLista = "CODIGO;DATA;CODIGOCLIENTE;NOME;",
                                            .TitulosColunas = "Código Pré-Nota;Emissão;Código Cliente;Nome Cliente;",
                                            .Provedor = "dspPreNotasSelecionadas",
                                            .Finalidade = 12,
                                            .TipoDocumento = 11,
                                            .ConfiguracaoEstacao = nullptr,
                                            .Prefixo = "Pré-Nota  ",
                                            .ComContato = false,
                                            .EnderecosCopia = nullptr,
                                            .BotaoImprime = "BtnImprime",
                                            .BotaoEmail = "BtnEMail",
                                            .BotaoSair = "BtnSair",
                                            .ComEmissaoETipoPagamento = true};

// Blocks until the dialog is closed and reports nothing back to the caller.
void AbreSelEmissaoPreNota(TComponent* Dono, int Pk) {
  // The unique_ptr frees the form once the modal loop ends, also when an exception leaves it.
  std::unique_ptr<TSelEmissaoPreNota> Form(new TSelEmissaoPreNota(Dono, Pk));
  ExibeModal(*Form);
}
