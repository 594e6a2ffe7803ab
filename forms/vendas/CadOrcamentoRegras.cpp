#include "forms/vendas/CadOrcamentoRegras.h"

#include <cstdlib>
#include <string>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibDiasUteis.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/vendas/CadOrcamento.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/vendas/Orcamento.h"
#include "regras/vendas/PedidoVenda.h"

namespace RO = RegrasOrcamento;

namespace RegrasCadOrcamento {

namespace {

TCadOrcamento& Orcamento(TTelaGenerica& Tela) { return dynamic_cast<TCadOrcamento&>(Tela); }

TField& ConfiguracaoOrcamento(const char* Coluna) { return CampoConfiguracaoLoja(Coluna); }
bool ConfiguracaoOrcamentoSim(const char* Coluna) { return ConfiguracaoOrcamento(Coluna).AsString() == "S"; }

int VendedorLigadoAoUsuario() { return DMKovraLoja() ? DMKovraLoja()->VendedorDoUsuario() : 0; }

// A key of the settings or of a lookup: 0 leaves the field empty.
void AtribuiChaveOrcamento(TField& Campo, int Chave) {
  if (Chave != 0) Campo.SetAsInteger(Chave);
}

// The condition's number of installments (0: none).
int ParcelasDaCondicao(int Condicao) {
  const TValor Parcelas = ValorCampoPorPk("CONDICAOPAGAMENTO", "NUMEROPARCELAS", Condicao);
  return Parcelas.EhInteiro() ? static_cast<int>(Parcelas.ComoInteiro()) : 0;
}

// The customer's payment type (0: none).
int TipoPagamentoDoCliente(int Cliente) {
  if (Cliente == 0) return 0;
  auto Q = ConsultaTela("Vendas.TipoPagamentoDoCliente");
  Q->Params.ParamByName("CLIENTE").Value = TValor::Inteiro32(Cliente);
  Q->Abre();
  return Q->IsEmpty() ? 0 : Q->FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger();
}

TLabel* RotuloDoCampoOrcamento(TTelaGenerica& Tela, const char* Campo) {
  TWinControl* Controle = Tela.ControleDoCampo(Campo);
  if (!Controle || !Controle->Parent()) return nullptr;
  for (TControl* C : Controle->Parent()->Controls())
    if (auto* L = dynamic_cast<TLabel*>(C); L && L->FocusControl() == Controle) return L;
  return nullptr;
}

// The focus goes to the toolbar: its save checks the record, its cancel drops it.
bool SaiParaBarra(TTelaGenerica& Tela) {
  const TWinControl* Destino = Tela.ControleEntrando();
  return Destino && Destino->Parent() == &Tela.Barra();
}

// The field's control shows another text than it had on getting the focus.
bool MudouAoSair(TTelaGenerica& Tela, const char* Campo) {
  return Tela.DataSet().EmEdicao() && Tela.DataSet().FieldByName(Campo).AsString() != Orcamento(Tela).ValorAoEntrar;
}

}  // namespace

DefinicaoBarra BarraOrcamento() {
  return {.Nome = "TBarOrcamento",
          .Tabela = "ORCAMENTO",
          .Generator = "G_ORCAMENTOS",
          .Numeracao = "ORÇAMENTO",
          .CampoChave = "Codigo",
          .RotinaImpressao = "AbreSelEmissaoOrcamento",
          .CamposPesquisa = "CODIGO|Código;DATAEMISSAO|Emissão;NOMECLIENTE|Nome Cliente;"
                            "CodigoCliente|Código Cliente;CNPJCliente|CNPJ Cliente;"
                            "DESCRICAOSITUACAOORCAMENTO|Situação do Orçamento;NOMEVENDEDOR|Vendedor;"};
}

void AtribuiParametros(TTelaGenerica& Tela) {
  TParams& P = Tela.DataSet().Params;
  P.ParamByName("FK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  const int Vendedor = ConfiguracaoOrcamentoSim("FiltraVendasDoVendedor") ? VendedorLigadoAoUsuario() : 0;
  P.ParamByName("Fk_Vendedor").Value = TValor::Inteiro32(Vendedor);
}

void NovoOrcamento(TTelaGenerica& Tela) {
  TCadOrcamento& T = Orcamento(Tela);
  TKvClientDataSet& D = T.DataSet();
  D.FieldByName("FK_Empresas").SetAsInteger(KvAmbiente().PkEmpresa());
  D.FieldByName("DataEmissao").SetAsDateTime(Date());
  D.FieldByName("FK_SituacaoOrcamento").SetAsInteger(RO::SituacaoAberta);
  D.FieldByName("FK_Usuarios").SetAsInteger(KvAmbiente().iPkUsuario);
  AtribuiChaveOrcamento(D.FieldByName("FK_TabelaPreco"), LeTabelaPreco());
  AtribuiChaveOrcamento(D.FieldByName("FK_OpNotaFiscal"), ConfiguracaoOrcamento("FK_OpNotaFiscalOrcamento").AsInteger());
  D.FieldByName("FK_TipoFrete")
      .SetAsInteger(RegrasPedidoVenda::TipoFretePadrao(ConfiguracaoOrcamento("FK_TipoFreteVenda").AsInteger()));
  const int Vendedor = VendedorLigadoAoUsuario();
  AtribuiChaveOrcamento(D.FieldByName("FK_Vendedores"), Vendedor);
  HabilitaEdicao(T.ControleDoCampo("FK_Vendedores"), Vendedor == 0);
  const int Cliente =
      T.ClienteRecebido != 0 ? T.ClienteRecebido : ConfiguracaoOrcamento("FK_ClienteDefaultVenda").AsInteger();
  AtribuiChaveOrcamento(D.FieldByName("FK_Entidades"), Cliente);
  TDateTime Validade = Date() + ConfiguracaoOrcamento("QtdeDiasValidadeOrcamento").AsInteger();
  ProximoDiaUtil(Validade, ConfiguracaoOrcamento("SabadoUtilEntrega").AsString(),
                 ConfiguracaoOrcamento("DomingoUtilEntrega").AsString(), KvAmbiente().PkEmpresa(), 0);
  D.FieldByName("DataValidade").SetAsDateTime(Validade);
  D.FieldByName("QuantidadeDiasEntrega").SetAsInteger(ConfiguracaoOrcamento("QtdeDiasPrazoEntregaOrcamento").AsInteger());
  const int Condicao = ConfiguracaoOrcamento("FK_CondicaoPagamento").AsInteger();
  if (Condicao == 0) return;
  D.FieldByName("FK_CondicaoPagamento").SetAsInteger(Condicao);
  if (const int Parcelas = ParcelasDaCondicao(Condicao); Parcelas != 0)
    D.FieldByName("NumeroParcelas").SetAsInteger(Parcelas);
  if (D.FieldByName("FK_TipoPagamentoRecebimento").AsInteger() == 0)
    AtribuiChaveOrcamento(D.FieldByName("FK_TipoPagamentoRecebimento"), TipoPagamentoDoCliente(Cliente));
}

void ConfereAlteracao(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (RO::PermiteAlterar(D.FieldByName("FK_SituacaoOrcamento").AsInteger())) return;
  Mensagem(RO::MensagemNaoAltera(D.FieldByName("DescricaoSituacaoOrcamento").AsString()), 2);
  Tela.Barra().BotaoAltera()->InterrompeProcesso();
}

void AlteracaoAceita(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (D.EmEdicao()) D.FieldByName("FK_SituacaoOrcamento").SetAsInteger(RO::SituacaoAberta);
}

void ConfereExclusao(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (RO::PermiteExcluir(D.FieldByName("FK_SituacaoOrcamento").AsInteger())) return;
  Mensagem(RO::MensagemNaoExclui(D.FieldByName("DescricaoSituacaoOrcamento").AsString()), 2);
  Tela.Barra().BotaoExclue()->InterrompeProcesso();
}

bool ConfereCliente(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  const int Cliente = D.FieldByName("FK_Entidades").AsInteger();
  if (!D.EmEdicao() || Cliente == 0 || SaiParaBarra(Tela)) return false;
  auto Q = ConsultaTela("Vendas.BloqueioDoCliente");
  Q->Params.ParamByName("CLIENTE").Value = TValor::Inteiro32(Cliente);
  Q->Abre();
  if (Q->IsEmpty()) return false;
  if (Q->FieldByName("FK_TIPOBLOQUEIO").AsInteger() > 1) {
    const bool Aceita = ConfiguracaoOrcamentoSim("AceitaClienteBloqueadoOrcamento");
    Mensagem(RO::MensagemClienteBloqueado(Q->FieldByName("DESCRICAO").AsString(),
                                          Q->FieldByName("OBSERVACAOBLOQUEIO").AsString()),
             Aceita ? 2 : 1);
    if (!Aceita) return Tela.MantemFoco(), false;
  }
  if (RO::RecusaClienteInativo(Q->FieldByName("FK_SITUACAO").AsInteger(),
                               ConfiguracaoOrcamentoSim("ReativarClientesAutomaticamente"))) {
    Mensagem("Cliente Inativo.", 1);
    Tela.MantemFoco();
    return false;
  }
  return true;
}

void ConfereNumero(TTelaGenerica& Tela) {
  if (!Tela.DataSet().EmEdicao()) return;
  if (SaiParaBarra(Tela)) return;
  if (Tela.RecusaCodigoExistente("Codigo")) Tela.MantemFoco();
}

void GuardaValorAnterior(TTelaGenerica& Tela, const char* Campo) {
  Orcamento(Tela).ValorAoEntrar = Tela.DataSet().FieldByName(Campo).AsString();
}

void ConfereValidade(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!MudouAoSair(Tela, "DataValidade")) return;
  TField& Campo = D.FieldByName("DataValidade");
  if (Campo.IsNull()) return;
  TDateTime Validade = Campo.AsDateTime();
  VerificaDiaUtil(Validade, ConfiguracaoOrcamento("SabadoUtilEntrega").AsString(),
                  ConfiguracaoOrcamento("DomingoUtilEntrega").AsString(), KvAmbiente().PkEmpresa(), 0);
  if (Validade != Campo.AsDateTime()) Campo.SetAsDateTime(Validade);
  if (Validade >= D.FieldByName("DataEmissao").AsDateTime()) return;
  Mensagem("A data de validade do orçamento não pode ser inferior a data de emissão.", 1);
  Tela.MantemFoco();
}

void PropagaDiasEntrega(TTelaGenerica& Tela) {
  if (!MudouAoSair(Tela, "QuantidadeDiasEntrega")) return;
  const int Antigo = std::atoi(Orcamento(Tela).ValorAoEntrar.c_str());
  const int Novo = Tela.DataSet().FieldByName("QuantidadeDiasEntrega").AsInteger();
  Orcamento(Tela).Registro.cdsItensOrcamento.TrocaValorInteiro("QuantidadeDiasEntrega", Antigo, Novo);
  Orcamento(Tela).ValorAoEntrar = std::to_string(Novo);
}

void PreencheContato(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  const int Contato = D.FieldByName("FK_EntidadesContato").AsInteger();
  if (!D.EmEdicao() || Contato == 0) return;
  D.FieldByName("Contato").SetValue(ValorCampoPorPk("ENTIDADESCONTATO", "NOME", Contato));
  D.FieldByName("DepartamentoContato").SetValue(ValorCampoPorPk("ENTIDADESCONTATO", "DEPARTAMENTO", Contato));
}

void DescreveTipoPagamento(TTelaGenerica& Tela) { Orcamento(Tela).Registro.DescreveTipoPagamento(); }

void IniciaInclusao(TTelaGenerica& Tela) { Orcamento(Tela).NovoOrcamentoIniciado = true; }

void IniciaCancelamento(TTelaGenerica& Tela) {
  TCadOrcamento& T = Orcamento(Tela);
  T.Cancelando = true;
  T.NovoOrcamentoIniciado = false;
}

void TerminaCancelamento(TTelaGenerica& Tela) { Orcamento(Tela).Cancelando = false; }

void AplicaConfiguracoes(TTelaGenerica& Tela) {
  HabilitaEdicao(Tela.ControleDoCampo("FK_TabelaPreco"), ConfiguracaoOrcamentoSim("AlteraTabelaPrecoLcto"));
  if (auto* Vendedor = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo("FK_Vendedores")))
    Vendedor->Kovra()->SetObrigatorio(ConfiguracaoOrcamentoSim("VendedorObrigatorioPedidoNota"));
  AjustaCaptionsPedido(RotuloDoCampoOrcamento(Tela, "Referencia"), RotuloDoCampoOrcamento(Tela, "Observacao"),
                       RotuloDoCampoOrcamento(Tela, "LocalExpedicao"));
}

void AjustaPagamentoPelaOperacao(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!D.EmEdicao() || OperacaoDefinePagamento(Tela)) return;
  for (const char* Campo : {"FK_CondicaoPagamento", "NumeroParcelas", "FK_TipoPagamentoRecebimento"})
    D.FieldByName(Campo).Clear();
  Orcamento(Tela).Registro.ApagaPlano();
}

bool OperacaoDefinePagamento(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!D.Active() || D.IsEmpty()) return false;
  const int Operacao = D.FieldByName("FK_OpNotaFiscal").AsInteger();
  return Operacao != 0 && ExisteLinha("OPNOTAFISCAL", {{"PK", TValor::Inteiro32(Operacao)},
                                                       {"GERAFINANCEIRO", TValor::Texto("S")},
                                                       {"DEFINEPARCELAMENTOPEDIDO", TValor::Texto("S")}});
}

}  // namespace RegrasCadOrcamento
