/*
 * Sets up the sales documents' emission dialog for production orders. The record below supplies
 * the texts, lookup, columns and provider, and the class only hands it to the base constructor, so
 * a change of wording or columns is made in the record alone. ColunasLista and TitulosColunas pair
 * up by position, four entries each, as QUANTIDADE with "Qtd. Produção"; a column added to one
 * needs its title at the same place in the other.
 */
#include "forms/producao/SelEmissaoOrdemProducao.h"

#include <memory>

#include "Lib/core/LibFuncoes.h"

KV_DEFINE_CLASSE(TSelEmissaoOrdemProducao, TSelEmissaoDocumentoVenda, )

const TEmissaoDocumentoVenda EmissaoOrdemProducao{.Classe = "TSelEmissaoOrdemProducao",
                                                  .Caption = "Emissão de Ordem de Produção",
                                                  .RotuloInicial = "Ordem de Produção Inicial",
                                                  .RotuloFinal = "Ordem de Produção Final",
                                                  .RotuloConfiguracao = "Configuração da Ordem de Produção",
                                                  .LookupDocumentos = "OrdensProducao",
                                                  .ColunasLista = "CODIGO;DATAEMISSAO;QUANTIDADE;DESCRICAOALTERNATIVA;",
                                                  .TitulosColunas = "Cód.Ordem Produção;Emissão;Qtd. Produção;Descrição;",
                                                  .Provedor = "dspOrdemProducaoSelecionados",
                                                  .Finalidade = 10,
                                                  .TipoDocumento = 9,
                                                  .ConfiguracaoEstacao = nullptr,
                                                  .Prefixo = "Ordem de Produção ",
                                                  .ComContato = false,
                                                  .EnderecosCopia = nullptr,
                                                  .BotaoImprime = "BtnImprime",
                                                  .BotaoEmail = "BtnEMail",
                                                  .BotaoSair = "BtnSair",
                                                  .FinalidadeAlternativa = 11,
                                                  .TipoDocumentoAlternativo = 10};

// Pk, Lista and FechaAposImprimir pass unchanged to the dialog's constructor; nothing is checked
// or returned here.
void AbreSelEmissaoOrdemProducao(TComponent* Dono, int Pk, const std::string& Lista, bool FechaAposImprimir) {
  // The unique_ptr destroys the dialog when this function ends, also if ExibeModal throws, so it
  // does not stay with Dono after closing.
  std::unique_ptr<TSelEmissaoOrdemProducao> Form(new TSelEmissaoOrdemProducao(Dono, Pk, Lista, FechaAposImprimir));
  ExibeModal(*Form);
}
