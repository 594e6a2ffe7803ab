#pragma once
// The behaviour of the outgoing invoice form's frame (CadNotaFiscalSaida.cpp):
// the list's parameters, a new invoice's defaults, the change and delete
// locks, the save's road and its work inside the transaction, the modes'
// effects and the keys; and the routines of the form that other work fills.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "forms/comum/ChavesReservadas.h"
#include "forms/comum/LeiturasMemorizadas.h"
#include "platform/base/DataHora.h"
#include "regras/faturamento/NotaFiscalSaida.h"
#include "regras/faturamento/TributacaoItem.h"

class TCadNotaFiscalSaida;
class TTelaGenerica;
class TComponent;
class TKvClientDataSet;

// The title's routines as the table's entries (CadNotaFiscalSaidaFinanceiro.cpp).
namespace FinanceiroNotaSaida {
void HabilitaCamposTitulo(TCadNotaFiscalSaida& Tela);
bool ConfereApropriacoes(TCadNotaFiscalSaida& Tela);
void GeraParcelasCondicao(TCadNotaFiscalSaida& Tela, bool Forca, const TDecimal& ValorAnterior);
void SugereTipoECondicaoPagamento(TCadNotaFiscalSaida& Tela);
void AtualizaDadosTitulo(TCadNotaFiscalSaida& Tela);
void AtualizaDocumentoTitulo(TCadNotaFiscalSaida& Tela);
// The installments whose document follows the title's previous one.
void AtualizaDocumentoParcelas(TCadNotaFiscalSaida& Tela, const std::string& Anterior, const std::string& Novo);
// The installments' dates after the issue date moved.
void DeslocaVencimentosDataEmissao(TCadNotaFiscalSaida& Tela, TDateTime Anterior, TDateTime Nova);
// The apportionment lines dated Anterior take Nova.
void AtualizaDataApropriacoes(TCadNotaFiscalSaida& Tela, TDateTime Anterior, TDateTime Nova);
}  // namespace FinanceiroNotaSaida

// The boleto button as the table's entry (CadNotaFiscalSaidaBoletos.cpp).
namespace BoletosNotaSaida {
void EmiteBoletos(TCadNotaFiscalSaida& Tela);
}  // namespace BoletosNotaSaida

// The sellers' routines as the table's entries (CadNotaFiscalSaidaVendedores.cpp).
namespace VendedoresNotaSaida {
// Every seller's item rows recomputed from their items, then its totals.
void RecalculaComissoesVendedores(TCadNotaFiscalSaida& Tela);
// The tab "Vendedores" shown: the single seller of "Complemento" hidden.
void ConfiguraVendedores(TCadNotaFiscalSaida& Tela);
}  // namespace VendedoresNotaSaida

// The items' batches, serial numbers and stock query as the table's entries
// (CadNotaFiscalSaidaLotes.cpp).
namespace LotesNotaSaida {
bool ConfereNumerosSerieItens(TCadNotaFiscalSaida& Tela);
bool ConfereLotesItens(TCadNotaFiscalSaida& Tela);
void HabilitaBotoesLoteSerie(TCadNotaFiscalSaida& Tela);
void ConsultaEstoqueItem(TCadNotaFiscalSaida& Tela);
}  // namespace LotesNotaSaida

// The stock movement of a nature, read by its key so that a walk over the
// items with the controls frozen reads each item's own
// (CadNotaFiscalSaidaLotes.cpp, also the XML dialog's items).
struct TEstoqueNatureza {
  int Estoque = 0;  // FK_ESTOQUELCTO1
  std::string PrimeiroLancamento;
  bool PermiteNegativo = false;  // on both of its movements
};
TEstoqueNatureza EstoqueNatureza(int PkNatureza);

// What an invoice generated from orders reads of its operation, customer
// and natures, kept by key while it is generated.
struct TLeiturasGeracao {
  TLeiturasMemorizadas<int, TOperacaoTributacao> Operacoes;
  TLeiturasMemorizadas<int, TClienteTributacao> Clientes;
  TLeiturasMemorizadas<std::pair<int, std::string>, std::string> ColunasOperacao;
  TLeiturasMemorizadas<std::pair<int, std::string>, double> NumerosOperacao;
  TLeiturasMemorizadas<int, TEstoqueNatureza> Naturezas;
  // The new items' keys, drawn for the order items left to copy (one
  // outside the copy) when the ones drawn are used up.
  TChavesReservadas ChavesItens{"G_ITENSNOTAFISCALSAIDA"};
  int ItensPorCopiar = 1;
};
// The unit has a conversion to the product's stock unit: one of the
// product's own or one between the two units (CadNotaFiscalSaidaItensValores.cpp).
bool UnidadeConverte(int Unidade, int UnidadeEstoque, int Grade);

// The product forms' dialogs the items open over the form's datasets,
// installed by the program that links them: the batches, the serial
// numbers and the grid quantities (true when the user confirmed), and the
// grid selection's empty dataset.
struct TDialogosItensNota {
  std::function<bool(TComponent* Dono, bool SomenteLeitura, TKvClientDataSet& Lotes, long double Quantidade,
                     const std::string& EntradaSaida, int PkLinha, const std::string& CampoLigacao, int PkEstoque,
                     int PkGradeProduto)>
      Lotes;
  std::function<bool(TComponent* Dono, bool SomenteLeitura, TKvClientDataSet& Series, long double Quantidade,
                     int PkLinha, const std::string& CampoLigacao, int PkGradeProduto)>
      Series;
  std::function<void(TKvClientDataSet& Selecao)> CriaSelecaoGrade;
  std::function<bool(TComponent* Dono, TKvClientDataSet& Selecao, int FkOpNotaFiscal, int FkTabelaPrecoVenda,
                     bool PermitePrecoComTabela, const std::string& EntradaSaida, int FkEntidades, TDateTime DataBase,
                     TKvClientDataSet* Prazos, bool InformaPrazos, bool UsaPrecoCusto, int FkProduto)>
      Grade;
};
TDialogosItensNota& DialogosItensNota();

// Every item's product data read again, as the table's entry
// (CadNotaFiscalSaidaItens.cpp).
namespace ItensNotaSaida {
void RecarregaDadosProdutosItens(TCadNotaFiscalSaida& Tela);
}  // namespace ItensNotaSaida
// The customer's credit (CadNotaFiscalSaidaCredito.cpp): the check when the
// customer is chosen (false refuses him), the one at saving (false stops)
// and the available credit remembered when editing begins.
namespace CreditoNotaSaida {
bool VerificaLimiteCreditoCliente(TCadNotaFiscalSaida& Tela);
bool ValidaLimiteCreditoNota(TCadNotaFiscalSaida& Tela);
void CalculaLimiteDisponivel(TCadNotaFiscalSaida& Tela);
}  // namespace CreditoNotaSaida
// The return selection as the table's entry (CadNotaFiscalSaidaDevolucao.cpp).
namespace DevolucaoNotaSaida {
void SelecionaItensDevolucao(TCadNotaFiscalSaida& Tela);
}  // namespace DevolucaoNotaSaida

// The rentals' shipment or return invoice (CadNotaFiscalSaidaLocacao.cpp):
// the rentals' dialog of the kind for the rental (0: the customer's), the
// marked items entered into a new invoice; the dialog left closes a form
// opened for a rental.
namespace LocacaoNotaSaida {
void GeraNotaRemessaRetornoLocacao(TCadNotaFiscalSaida& Tela, int PkLocacao, const std::string& Tipo);
}  // namespace LocacaoNotaSaida
// The customer's available credit as the sales forms' credit-limit query
// answers it, shown or not, installed by the program that links them;
// without it the credit stays unknown and nothing is refused.
std::function<double(TComponent* Dono, int PkCliente, bool Exibe)>& ConsultaLimiteCreditoNota();

// The totals as the table's entry (CadNotaFiscalSaidaTotais.cpp).
namespace TotaisNotaSaida {
void TotalizaNota(TCadNotaFiscalSaida& Tela, bool Redistribui, bool ForcaParcelas, bool RecalculaItens);
}  // namespace TotaisNotaSaida

// The addresses as the table's entries (CadNotaFiscalSaidaEnderecos.cpp).
namespace EnderecosNotaSaida {
void CarregaEnderecosEntidade(TCadNotaFiscalSaida& Tela);
// The delivery and service addresses without a street removed.
void RemoveEnderecoVazio(TCadNotaFiscalSaida& Tela);
}  // namespace EnderecosNotaSaida

// The import declaration's controls as the table's entries (CadNotaFiscalSaidaDI.cpp).
namespace DeclaracaoImportacaoNotaSaida {
void HabilitaAFRMM(TCadNotaFiscalSaida& Tela);
void HabilitaTerceiroDI(TCadNotaFiscalSaida& Tela);
}  // namespace DeclaracaoImportacaoNotaSaida

// The invoice from sales orders as the table's entry (CadNotaFiscalSaidaPedidos.cpp).
namespace PedidosNotaSaida {
void GeraNotaDePedidos(TCadNotaFiscalSaida& Tela);
}  // namespace PedidosNotaSaida

// The NF-e actions and the print button as the table's entries
// (CadNotaFiscalSaidaNFe.cpp), and the fiscal operations they call,
// installed by the program that links them: the invoice sent as an NF-e
// (emission form normal, the authorised DANFE printed; whether the
// operation reports success), its DANFE and XML e-mailed, its DANFE printed.
namespace AcoesNFeNotaSaida {
void EmiteNFe(TCadNotaFiscalSaida& Tela);
void ImprimeNota(TCadNotaFiscalSaida& Tela);
}  // namespace AcoesNFeNotaSaida
struct TOperacoesNFeNotaSaida {
  std::function<bool(TComponent* Dono, int PkNota)> TransmiteNFe;
  std::function<void(TComponent* Dono, int PkNota)> EnviaEmailDanfe;
  std::function<void(TComponent* Dono, int PkNota)> ImprimeDanfeNotaSaida;
};
TOperacoesNFeNotaSaida& OperacoesNFeNotaSaida();

// The form's routines still to come: a call site calls its entry when it is
// filled and skips it otherwise (a check then passes). Each entry is filled
// by the work that builds it; the README lists those still empty.
struct TRotinasNotaSaida {
  using TAcao = std::function<void(TCadNotaFiscalSaida&)>;
  using TConfere = std::function<bool(TCadNotaFiscalSaida&)>;

  TConfere VerificaLimiteCredito = CreditoNotaSaida::ValidaLimiteCreditoNota;  // at saving; false stops
  TAcao CalculaLimiteDisponivel = CreditoNotaSaida::CalculaLimiteDisponivel;  // when editing begins
  TConfere ConfereApropriacoes = FinanceiroNotaSaida::ConfereApropriacoes;  // at saving; false stops
  TAcao ConfiguraVendedores = VendedoresNotaSaida::ConfiguraVendedores;  // the sellers tab shown
  TAcao HabilitaCamposTitulo = FinanceiroNotaSaida::HabilitaCamposTitulo;  // the title's controls
  std::function<void(TCadNotaFiscalSaida&, bool Forca, const TDecimal& ValorAnterior)> GeraParcelasCondicao =
      FinanceiroNotaSaida::GeraParcelasCondicao;
  TAcao SugereTipoECondicaoPagamento = FinanceiroNotaSaida::SugereTipoECondicaoPagamento;
  TAcao AtualizaDadosTitulo = FinanceiroNotaSaida::AtualizaDadosTitulo;
  TAcao AtualizaDocumentoTitulo = FinanceiroNotaSaida::AtualizaDocumentoTitulo;
  std::function<void(TCadNotaFiscalSaida&, const std::string& Anterior, const std::string& Novo)>
      AtualizaDocumentoParcelas = FinanceiroNotaSaida::AtualizaDocumentoParcelas;
  std::function<void(TCadNotaFiscalSaida&, TDateTime Anterior, TDateTime Nova)> DeslocaVencimentosDataEmissao =
      FinanceiroNotaSaida::DeslocaVencimentosDataEmissao;
  std::function<void(TCadNotaFiscalSaida&, TDateTime Anterior, TDateTime Nova)> AtualizaDataApropriacoes =
      FinanceiroNotaSaida::AtualizaDataApropriacoes;
  TConfere ConfereNumerosSerieItens = LotesNotaSaida::ConfereNumerosSerieItens;  // as many as each item's quantity
  TConfere ConfereLotesItens = LotesNotaSaida::ConfereLotesItens;  // batch quantities summing to each item's
  TAcao HabilitaBotoesLoteSerie = LotesNotaSaida::HabilitaBotoesLoteSerie;  // batch and serial buttons by the item
  TAcao RemoveEnderecoVazio = EnderecosNotaSaida::RemoveEnderecoVazio;  // at saving
  TAcao HabilitaAFRMM = DeclaracaoImportacaoNotaSaida::HabilitaAFRMM;  // the import declaration's controls
  TAcao HabilitaTerceiroDI = DeclaracaoImportacaoNotaSaida::HabilitaTerceiroDI;
  TAcao ConsultaEstoqueItem = LotesNotaSaida::ConsultaEstoqueItem;  // the stock button
  TAcao GeraNotaDePedidos = PedidosNotaSaida::GeraNotaDePedidos;  // the generate menu's "Pedido de Venda"
  TAcao EmiteNFe = AcoesNFeNotaSaida::EmiteNFe;        // the NF-e button
  TAcao ImprimeNota = AcoesNFeNotaSaida::ImprimeNota;  // the print button
  TAcao EmiteBoletos = BoletosNotaSaida::EmiteBoletos;  // the boleto button
  std::function<void(TCadNotaFiscalSaida&, int PkLocacao, const std::string& Tipo)> GeraNotaRemessaRetornoLocacao =
      LocacaoNotaSaida::GeraNotaRemessaRetornoLocacao;
  TAcao SelecionaItensDevolucao = DevolucaoNotaSaida::SelecionaItensDevolucao;  // a return operation chosen
  // The header's steps on the items and totals.
  TAcao RecarregaDadosProdutosItens = ItensNotaSaida::RecarregaDadosProdutosItens;
  TAcao RecalculaComissoesVendedores = VendedoresNotaSaida::RecalculaComissoesVendedores;
  TAcao CarregaEnderecosEntidade = EnderecosNotaSaida::CarregaEnderecosEntidade;
  std::function<void(TCadNotaFiscalSaida&, bool Redistribui, bool ForcaParcelas, bool RecalculaItens)> TotalizaNota =
      TotaisNotaSaida::TotalizaNota;
  // The access key asked at the fiscal service; empty: the query failed.
  std::function<RegrasNotaSaida::TConsultaNFe(int PkNota, const std::string& ChaveNFe)> ConsultaNFe;
  // An access key asked at the state UF ("": the company's), no invoice key,
  // the log shown: the referenced documents' query and the NF-e button's.
  std::function<void(TCadNotaFiscalSaida&, const std::string& Chave, const std::string& UF)> ConsultaNFeReferenciada;
};
TRotinasNotaSaida& RotinasNotaSaida();
// The names of the entries still empty, in the table's order.
std::vector<std::string> RotinasNotaSaidaPorFazer();
// The query of an access key; an empty entry answers that it failed.
RegrasNotaSaida::TConsultaNFe ConsultaNFe(int PkNota, const std::string& ChaveNFe);

namespace RegrasCadNotaFiscalSaida {

// The item's quantities, values and unit required for a normal invoice or a
// return of goods (purposes 1 and 4); the fiscal classification keeps its
// own check at the item's save.
void ObrigaValoresItem(TCadNotaFiscalSaida& Tela, int Finalidade);
void AtribuiParametros(TTelaGenerica& Tela);
bool TemFiltro();
void IniciaInclusao(TTelaGenerica& Tela);
void NovaNota(TTelaGenerica& Tela);
void ConfereAlteracao(TTelaGenerica& Tela);
void ConfereExclusao(TTelaGenerica& Tela);
// The invoice is locked for the fiscal service (shows why).
bool VerificaBloqueioNFe(TCadNotaFiscalSaida& Tela);
// The save button's checks, in their order; a refusal stops the save.
void ConfereGravacao(TTelaGenerica& Tela);
void AntesDeGravar(TTelaGenerica& Tela);
// Inside the save's transaction, after the invoice was applied.
void AntesDoCommit(TCadNotaFiscalSaida& Tela);
void AntesDoCommitExclusao(TCadNotaFiscalSaida& Tela);
void DepoisDeGravar(TTelaGenerica& Tela);
void IniciaCancelamento(TTelaGenerica& Tela);
void TerminaCancelamento(TTelaGenerica& Tela);
void ModoEdicao(TCadNotaFiscalSaida& Tela);
void ModoConsulta(TCadNotaFiscalSaida& Tela);
void AplicaConfiguracoes(TTelaGenerica& Tela);
void PressionaEstoque(TTelaGenerica& Tela);
// The buttons of the routines still to come.
void ConsultaEstoque(TTelaGenerica& Tela);
void GeraNota(TTelaGenerica& Tela);
void EmiteNFe(TTelaGenerica& Tela);

}  // namespace RegrasCadNotaFiscalSaida
