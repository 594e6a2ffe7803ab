/*
 * Configures the shared sales document print dialog for requisitions and opens it. The constant
 * holds the captions, dataset and button names that set this dialog apart, and the class passes it
 * to its base, where the behaviour lives. The values are matched by position, so their order must
 * follow the fields of the structure.
 */
#include "forms/estoque/SelEmissaoRequisicao.h"

#include <memory>

#include "Lib/core/LibFuncoes.h"

KV_DEFINE_CLASSE(TSelEmissaoRequisicao, TSelEmissaoDocumentoVenda, )

const TEmissaoDocumentoVenda EmissaoRequisicao{"TSelEmissaoRequisicao",
                                               "Emissão de Requisições",
                                               "Requisição Inicial",
                                               "Requisição Final",
                                               "Configuração da Requisição",
                                               "Requisicoes",
                                               "CODIGO;DATAEMISSAO;NOME;",
                                               "Requisição;Emissão;Usuário;",
                                               "dspRequisicoesSelecionadas",
                                               3,
                                               2,
                                               nullptr,
                                               "Requisição ",
                                               false,
                                               nullptr,
                                               "BtnImprime",
                                               "BtnEMail",
                                               "BtnSair"};

// The form belongs to this function and is destroyed on return, so nothing may keep a pointer to
// it after the dialog ends.
void AbreSelEmissaoRequisicao(TComponent* Dono, int Pk, const std::string& Lista, bool FechaAposImprimir) {
  std::unique_ptr<TSelEmissaoRequisicao> Form(new TSelEmissaoRequisicao(Dono, Pk, Lista, FechaAposImprimir));
  ExibeModal(*Form);
}
