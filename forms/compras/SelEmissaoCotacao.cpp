/*
 * Configures the shared sales-document dialog for quotations through one constant descriptor,
 * which the constructor hands to the base class along with the key or list of keys. The descriptor
 * is filled by position, so its entries must keep their order. Its two semicolon lists run in
 * step: CODIGO is titled Cotação, DATAEMISSAO Emissão and DATALIMITE Limite.
 */
#include "forms/compras/SelEmissaoCotacao.h"

#include <memory>

#include "Lib/core/LibFuncoes.h"

KV_DEFINE_CLASSE(TSelEmissaoCotacao, TSelEmissaoDocumentoVenda, )

const TEmissaoDocumentoVenda EmissaoCotacao{"TSelEmissaoCotacao",
                                            "Emissão de Cotação",
                                            "Cotação Inicial",
                                            "Cotação Final",
                                            "Configuração da Cotação",
                                            "CotacoesEmissao",
                                            "CODIGO;DATAEMISSAO;DATALIMITE;",
                                            "Cotação;Emissão;Limite;",
                                            "dspCotacoesSelecionadas",
                                            7,
                                            6,
                                            nullptr,
                                            "Cotacao ",
                                            false,
                                            nullptr,
                                            "BtnImprime",
                                            "BtnEMail",
                                            "BtnSair"};

// The button can be hidden in the body because the base constructor has finished by then.
TSelEmissaoCotacao::TSelEmissaoCotacao(TComponent* AOwner, int Pk, const std::string& Lista)
    : TSelEmissaoDocumentoVenda(AOwner, EmissaoCotacao, Pk, Lista, false) {
  // A quotation is printed, never sent.
  BtnEMail->SetVisible(false);
}

// Pk and Lista pass through unchanged, and the caller gets no result back.
void AbreSelEmissaoCotacao(TComponent* Dono, int Pk, const std::string& Lista) {
  auto Form = std::make_unique<TSelEmissaoCotacao>(Dono, Pk, Lista);
  ExibeModal(*Form);
}
