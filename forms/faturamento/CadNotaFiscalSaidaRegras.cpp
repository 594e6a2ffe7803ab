/*
 * Runs the rules of the outgoing invoice form through its life: the filter of the opening query,
 * the defaults of a new invoice, the checks before altering, deleting and saving, the work inside
 * the transaction, the emission after it, and the controls by mode and settings. Steps done
 * elsewhere are called through one shared table of routines, where an empty entry is skipped. A
 * refused check interrupts the toolbar button. The checks also prepare later steps: the orders
 * listed are recomputed before the commit, and the form configuration read on save is used after
 * it.
 */
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"

#include <string>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/printing/FuncoesImpressaoFormulario.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/FiltroNFSaida.h"
#include "forms/faturamento/TipoCalculoIcms.h"
#include "forms/faturamento/TributosReformaTela.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/vendas/PedidoVenda.h"

namespace RNS = RegrasNotaSaida;

// One table for the whole program, built at the first call, so code that fills it in during
// start-up finds it constructed whatever the order of the units. It is returned by reference for
// others to assign its entries.
TRotinasNotaSaida& RotinasNotaSaida() {
  static TRotinasNotaSaida Rotinas;
  return Rotinas;
}

// Names the entries still empty. The list is kept by hand: a routine added to TRotinasNotaSaida
// needs its line here, or its absence goes unreported.
std::vector<std::string> RotinasNotaSaidaPorFazer() {
  const TRotinasNotaSaida& R = RotinasNotaSaida();
  const std::pair<const char*, bool> Entradas[] = {
      {"VerificaLimiteCredito", bool(R.VerificaLimiteCredito)},
      {"CalculaLimiteDisponivel", bool(R.CalculaLimiteDisponivel)},
      {"ConfereApropriacoes", bool(R.ConfereApropriacoes)},
      {"ConfiguraVendedores", bool(R.ConfiguraVendedores)},
      {"HabilitaCamposTitulo", bool(R.HabilitaCamposTitulo)},
      {"GeraParcelasCondicao", bool(R.GeraParcelasCondicao)},
      {"SugereTipoECondicaoPagamento", bool(R.SugereTipoECondicaoPagamento)},
      {"AtualizaDadosTitulo", bool(R.AtualizaDadosTitulo)},
      {"AtualizaDocumentoTitulo", bool(R.AtualizaDocumentoTitulo)},
      {"AtualizaDocumentoParcelas", bool(R.AtualizaDocumentoParcelas)},
      {"DeslocaVencimentosDataEmissao", bool(R.DeslocaVencimentosDataEmissao)},
      {"AtualizaDataApropriacoes", bool(R.AtualizaDataApropriacoes)},
      {"ConfereNumerosSerieItens", bool(R.ConfereNumerosSerieItens)},
      {"ConfereLotesItens", bool(R.ConfereLotesItens)},
      {"HabilitaBotoesLoteSerie", bool(R.HabilitaBotoesLoteSerie)},
      {"RemoveEnderecoVazio", bool(R.RemoveEnderecoVazio)},
      {"HabilitaAFRMM", bool(R.HabilitaAFRMM)},
      {"HabilitaTerceiroDI", bool(R.HabilitaTerceiroDI)},
      {"ConsultaEstoqueItem", bool(R.ConsultaEstoqueItem)},
      {"GeraNotaDePedidos", bool(R.GeraNotaDePedidos)},
      {"EmiteNFe", bool(R.EmiteNFe)},
      {"ImprimeNota", bool(R.ImprimeNota)},
      {"EmiteBoletos", bool(R.EmiteBoletos)},
      {"GeraNotaRemessaRetornoLocacao", bool(R.GeraNotaRemessaRetornoLocacao)},
      {"SelecionaItensDevolucao", bool(R.SelecionaItensDevolucao)},
      {"RecarregaDadosProdutosItens", bool(R.RecarregaDadosProdutosItens)},
      {"RecalculaComissoesVendedores", bool(R.RecalculaComissoesVendedores)},
      {"CarregaEnderecosEntidade", bool(R.CarregaEnderecosEntidade)},
      {"TotalizaNota", bool(R.TotalizaNota)},
      {"ConsultaNFe", bool(R.ConsultaNFe)},
      {"ConsultaNFeReferenciada", bool(R.ConsultaNFeReferenciada)},
  };
  std::vector<std::string> Vazias;
  for (const auto& [Nome, Preenchida] : Entradas)
    if (!Preenchida) Vazias.emplace_back(Nome);
  return Vazias;
}

// Without a routine the answer is a failed query with its reason, so callers have a result to
// judge in either case; calling an empty std::function would throw.
RNS::TConsultaNFe ConsultaNFe(int PkNota, const std::string& ChaveNFe) {
  if (const auto& Consulta = RotinasNotaSaida().ConsultaNFe) return Consulta(PkNota, ChaveNFe);
  return {.Situacao = RNS::TSituacaoConsulta::Falhou,
          .Motivo = "A consulta da NF-e no Servidor da NF-e não está disponível."};
}

namespace RegrasCadNotaFiscalSaida {

namespace {

// The hooks receive the generic form. The cast is to a reference, so a form of another class
// throws std::bad_cast instead of giving a null to test.
TCadNotaFiscalSaida& Nota(TTelaGenerica& Tela) { return dynamic_cast<TCadNotaFiscalSaida&>(Tela); }

TField& Configuracao(const char* Coluna) { return CampoConfiguracaoLoja(Coluna); }
// Only "S" turns a setting on; "N", an empty value or a lowercase "s" all count as off.
bool ConfiguracaoSim(const char* Coluna) { return Configuracao(Coluna).AsString() == "S"; }

void Executa(const TRotinasNotaSaida::TAcao& Acao, TCadNotaFiscalSaida& Tela) {
  if (Acao) Acao(Tela);
}
// An empty check passes.
bool Passa(const TRotinasNotaSaida::TConfere& Confere, TCadNotaFiscalSaida& Tela) {
  return !Confere || Confere(Tela);
}

// A key of the settings or of the station: 0 leaves the field empty.
void AtribuiChave(TField& Campo, int Chave) {
  if (Chave != 0) Campo.SetAsInteger(Chave);
}

// A copy of the record's state at this moment. It doesn't follow a later reload, so code that may
// have reloaded the record must call it again.
RNS::TEstadoNota Estado(TCadNotaFiscalSaida& T) {
  TKvClientDataSet& D = T.DataSet();
  return {.Modelo55 = T.SerieModelo55(),
          .StatusNota = D.FieldByName("STATUSNOTA").AsString(),
          .FormaEmissao = D.FieldByName("FORMAEMISSAONFE").AsInteger(),
          .Emitida = D.FieldByName("NOTAEMITIDA").AsString() == "S",
          .ProtocoloDPEC = D.FieldByName("PROTOCOLODPEC").AsString(),
          .ChaveNFe = D.FieldByName("CHAVENFE").AsString()};
}

TControl* Controle(TTelaGenerica& Tela, const std::string& Nome) {
  return dynamic_cast<TControl*>(Tela.FindComponent(Nome));
}

// A name not found is ignored, so a control taken off the form also loses its rule without a
// warning.
void Habilita(TTelaGenerica& Tela, const char* Nome, bool Habilitado) {
  if (TControl* C = Controle(Tela, Nome)) C->SetEnabled(Habilitado);
}

// The installments' navigation buttons in the tab order or out of it.
void NavegacaoParcelasNaOrdem(TTelaGenerica& Tela, bool NaOrdem) {
  for (const char* Nome : {"BtnPrimeiroParcelasReceber", "BtnAnteriorParcelasReceber", "BtnPosteriorParcelasReceber",
                           "BtnUltimoParcelasReceber"})
    if (auto* B = dynamic_cast<TWinControl*>(Controle(Tela, Nome))) B->SetTabStop(NaOrdem);
}

// The tab shown and the control focused, when there are.
void Mostra(TTelaGenerica& Tela, const char* Pagina, const char* Foco) {
  // The page comes before the focus, since a control on a page not shown can't take it.
  if (auto* Aba = dynamic_cast<TTabSheet*>(Tela.FindComponent(Pagina)))
    if (TPageControl* Paginas = Aba->PageControl()) Paginas->SetActivePage(Aba);
  if (Foco)
    if (auto* C = dynamic_cast<TWinControl*>(Tela.FindComponent(Foco)); C && C->CanFocus()) C->SetFocus();
}

// The save stopped with its message, on the tab and control it names.
void RecusaGravacao(TTelaGenerica& Tela, const std::string& Texto, const char* Pagina = nullptr,
                    const char* Foco = nullptr) {
  // Foco counts only together with Pagina. The interruption is what stops the save; the message
  // and the tab only tell the user why.
  Mensagem(Texto, 1);
  if (Pagina) Mostra(Tela, Pagina, Foco);
  Tela.Barra().BotaoGrava()->InterrompeProcesso();
}

void Interrompe(TCustomButton* Botao) {
  if (Botao) Botao->InterrompeProcesso();
}

// Goes back to the first row before each deletion, so it doesn't depend on where the cursor stands
// or lands. A closed dataset is left alone.
void DeletaTodas(TKvClientDataSet& D) {
  if (!D.Active()) return;
  while (!D.IsEmpty()) {
    D.First();
    D.Delete();
  }
}

// The sales orders of the invoice recomputed inside the transaction.
void RecalculaPedidos(TCadNotaFiscalSaida& T) {
  // Opening the dataset is the work itself: its rows are not read, and it is closed at once. It
  // takes the orders from PedidosDaNota, which ConfereGravacao or ConfereExclusao must have had
  // listed before. The first Close lets the new list take effect.
  TKvClientDataSet& M = T.cdsMudaStatusPedido;
  M.Close();
  M.FetchParams();
  M.Params.ParamByName("CFK_PEDIDOS").Value = TValor::Texto(T.PedidosDaNota);
  M.Open();
  M.Close();
}


}  // namespace

// Called with the invoice's purpose: 1 and 4 require quantity, unit values, total and unit, while
// 2, for example, lets an item go without them. The mark is written both ways, so changing the
// purpose also removes it.
void ObrigaValoresItem(TCadNotaFiscalSaida& Tela, int Finalidade) {
  const bool Obrigatorio = Finalidade == 1 || Finalidade == 4;
  for (const char* Nome :
       {"DbENQuantidadeItem", "DbENValorUnitarioBruto", "DBENQuantidadeEstoque", "DBENValorTotal", "DbLCBUnidade"})
    if (TControl* C = Controle(Tela, Nome))
      if (TKovraProp* Kovra = KovraDe(*C)) Kovra->SetObrigatorio(Obrigatorio);
}

// Sets the parameters of the invoice query. With the filter off, days and series go as 0, the same
// value TemFiltro takes as no filter, and the saved choices stay stored for when it is turned on
// again.
void AtribuiParametros(TTelaGenerica& Tela) {
  TCadNotaFiscalSaida& T = Nota(Tela);
  TParams& P = T.DataSet().Params;
  const bool Ativo = T.FiltroAtivo();
  const auto Filtro = [Ativo](const char* Chave) {
    return TValor::Inteiro32(Ativo ? LeFiltroEmpresa(NomeFiltroNFSaida, Chave) : 0);
  };
  P.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  P.ParamByName("cNotaServico").Value = TValor::Texto("N");
  P.ParamByName("iUltimosDias").Value = Filtro("iUltimosDias");
  P.ParamByName("iPkSerieNF").Value = Filtro("iPkSerieNF");
  if (auto* Botao = dynamic_cast<TBtnFiltro*>(T.Barra().BotaoFiltro())) Botao->AtualizaIndicadorFiltro();
}

// Looks at the saved values, whether or not the form is applying them: 30 days with series 0
// counts as a filter, 0 and 0 does not.
bool TemFiltro() {
  return LeFiltroEmpresa(NomeFiltroNFSaida, "iUltimosDias") != 0 || LeFiltroEmpresa(NomeFiltroNFSaida, "iPkSerieNF") != 0;
}

void IniciaInclusao(TTelaGenerica& Tela) {
  TCadNotaFiscalSaida& T = Nota(Tela);
  // Orders left from an invoice handled before must not be recomputed with this one.
  T.PedidosDaNota.clear();
  // An invoice generated from an order passes whatever the setting. ModoConsulta turns the flag
  // off again, so the next plain insertion is judged by the setting alone.
  if (!T.NotaGeradaDePedido && !ConfiguracaoSim("NotaSaidaSemPedido")) {
    Mensagem("Não se pode lançar Nota Fiscal sem Pedido de Venda.", 1);
    Interrompe(T.Barra().BotaoInclue());
    return;
  }
  T.cdsRetencoesAnterioresNFS.Close();
}

// Fills the fields of an invoice just inserted. Defaults kept as keys go through AtribuiChave, so
// one not configured stays empty instead of pointing to a record 0.
void NovaNota(TTelaGenerica& Tela) {
  TCadNotaFiscalSaida& T = Nota(Tela);
  TKvClientDataSet& D = T.DataSet();
  // Read once, so that the issue and departure dates filled here are the same.
  const TDateTime Faturamento = DataFaturamentoAtual();
  D.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  D.FieldByName("FK_TIPOFRETE").SetAsInteger(RegrasPedidoVenda::TipoFretePadrao(Configuracao("FK_TipoFreteVenda").AsInteger()));
  D.FieldByName("FK_FINALIDADEEMISSAONF").SetAsInteger(1);
  D.FieldByName("DATAEMISSAO").SetAsDateTime(Faturamento);
  AtribuiChave(D.FieldByName("FK_INTEGRADORMARKETPLACE"), Configuracao("FK_IntegradorMarketplace").AsInteger());
  AtribuiChave(D.FieldByName("FK_OPNOTAFISCAL"), Configuracao("FK_OpNotaFiscalOrcamento").AsInteger());
  // The default customer also chooses the default ICMS calculation, so both must come from the
  // same value.
  const int Cliente = Configuracao("FK_ClienteDefaultVenda").AsInteger();
  AtribuiChave(D.FieldByName("FK_ENTIDADES"), Cliente);
  AtribuiChave(D.FieldByName("FK_TIPOCALCULOICMS"), TipoCalculoIcmsPadrao(Cliente));
  AtribuiChave(D.FieldByName("FK_TABELAPRECOVENDA"), LeTabelaPreco());
  AtribuiChave(D.FieldByName("FK_SERIENOTA"), LeSerieNota());
  D.FieldByName("FRETESEGURODESPACESSBASEIPI").SetAsString(Configuracao("FreteSeguroDespAcessBaseIpi").AsString());
  if (ConfiguracaoSim("AtribuiDataSaidaNF")) D.FieldByName("DATASAIDA").SetAsDateTime(Faturamento);
  D.FieldByName("INIBELCTOESTOQUE").SetAsString("N");
  D.FieldByName("ENTRADASAIDA").SetAsString("S");
  D.FieldByName("STATUSNOTA").SetAsString("N");
  D.FieldByName("SERVICONOMUNICIPIO").SetAsString("S");
  D.FieldByName("PERCENTUALISS").SetAsFloat(T.NumeroOperacao("PERCENTUALISS"));
  // The field starts as "S" and can be changed only when the operation has RETEMISS as "S".
  HabilitaEdicao(T.ControleDoCampo("SERVICONOMUNICIPIO"), T.ColunaOperacao("RETEMISS") == "S");
}

// Returns true when the invoice can't be touched, with the message already shown; the caller has
// only to interrupt its own button.
bool VerificaBloqueioNFe(TCadNotaFiscalSaida& Tela) {
  const RNS::TEstadoNota Nota = Estado(Tela);
  RNS::TBloqueio Bloqueio = RNS::BloqueioNFe(Nota);
  // The first verdict comes from the stored record alone. When that isn't enough, the answer of
  // the NF-e query replaces it.
  if (Bloqueio.Consultar) {
    Bloqueio = RNS::BloqueioPelaConsulta(ConsultaNFe(Tela.DataSet().FieldByName("PK").AsInteger(), Nota.ChaveNFe));
    // Released after a query, the record is read again, so the form works on what is stored now
    // and not on what it had before the query.
    if (!Bloqueio.Bloqueada) Tela.Barra().RecarregaRegistro();
  }
  if (Bloqueio.Bloqueada) Mensagem(Bloqueio.Mensagem, 1);
  return Bloqueio.Bloqueada;
}

// Clears the list of orders first, so a refusal leaves it empty. Only an alteration allowed by
// both checks gets its orders listed.
void ConfereAlteracao(TTelaGenerica& Tela) {
  TCadNotaFiscalSaida& T = Nota(Tela);
  T.PedidosDaNota.clear();
  if (VerificaBloqueioNFe(T)) {
    Interrompe(T.Barra().BotaoAltera());
    return;
  }
  // The state is read anew because VerificaBloqueioNFe may have reloaded the record.
  if (const std::string Recusa = RNS::RecusaAlteracao(Estado(T), T.ExistemParcelasBaixadas()); !Recusa.empty()) {
    Mensagem(Recusa, 1);
    Interrompe(T.Barra().BotaoAltera());
    return;
  }
  // Lists the orders with the items as stored; ConfereGravacao lists them again with the items as
  // edited.
  T.ListaPedidosNota();
}

void ConfereExclusao(TTelaGenerica& Tela) {
  TCadNotaFiscalSaida& T = Nota(Tela);
  T.PedidosDaNota.clear();
  if (VerificaBloqueioNFe(T)) {
    Interrompe(T.Barra().BotaoExclue());
    return;
  }
  if (T.ExistemParcelasBaixadas()) {
    Mensagem(RNS::MensagemParcelasBaixadas, 1);
    Interrompe(T.Barra().BotaoExclue());
    return;
  }
  // Must be done here, while the invoice and its items still exist: AntesDoCommitExclusao
  // recomputes the orders from this list.
  T.ListaPedidosNota();
}

// Checks run in order and the first refusal ends the save, so the user sees one problem at a time.
// Refusals of the routines in the table only interrupt the button; no message is added here.
void ConfereGravacao(TTelaGenerica& Tela) {
  TCadNotaFiscalSaida& T = Nota(Tela);
  const TRotinasNotaSaida& R = RotinasNotaSaida();
  TCustomButton* Grava = T.Barra().BotaoGrava();
  Executa(R.RemoveEnderecoVazio, T);
  if (!Passa(R.VerificaLimiteCredito, T)) return Interrompe(Grava);
  // Purposes 2 and 4 need at least one referenced document: a purpose 4 with none stops on the tab
  // of references, a purpose 1 goes on.
  if (const int Finalidade = T.FinalidadeOperacao(); (Finalidade == 2 || Finalidade == 4) && T.cdsNFsRefManual().IsEmpty())
    return RecusaGravacao(T, "Não existe Nota Referenciada.", "TSNFsReferenciadas");
  if (T.cdsItensNotaFiscalSaida.IsEmpty()) return RecusaGravacao(T, "Não existem itens para a Nota.");
  if (!Passa(R.ConfereNumerosSerieItens, T) || !Passa(R.ConfereLotesItens, T)) return Interrompe(Grava);
  // Comes after the check for items, so the taxes are computed over at least one. A value returned
  // is the text of the refusal; none means it went through.
  if (const auto Recusa = CalculaTributosReformaTela(T.DataSet(), T.cdsItensNotaFiscalSaida))
    return RecusaGravacao(T, *Recusa);
  const auto* Vendedores = dynamic_cast<TTabSheet*>(T.FindComponent("TSVendedores"));
  // A seller is demanded only when all of this holds: the tab is visible, the operation is neither
  // a return nor an import, the setting asks for it and none was entered. The two operation flags
  // were set by ModoEdicao.
  if (Vendedores && Vendedores->TabVisible() && !T.EhOperacaoDevolucao && !T.EhOperacaoImportacao &&
      ConfiguracaoSim("VendedorObrigatorioPedidoNota") && T.cdsVendedores().IsEmpty())
    return RecusaGravacao(T, "Vendedor obrigatório", "TSVendedores", "BtnInclueVendedores");
  if (T.cdsParcelasReceber().IsEmpty()) {
    // Both conditions are needed to refuse. If the operation generates titles but doesn't require
    // installments, the save goes on and the title is deleted below.
    if (T.NotaGeraFinanceiro() && T.ColunaOperacao("PARCELAMENTOOBRIGATORIO") == "S")
      return RecusaGravacao(T, "Não foi defindo o parcelamento dos títulos.", "TSFinanceiro",
                            "DbLCBCondicaoPagamento");
    // No title without installments is saved.
    DeletaTodas(T.cdsTitulosReceber());
  }
  if (!Passa(R.ConfereApropriacoes, T)) return Interrompe(Grava);
  T.ListaPedidosNota();
  // Kept in the form because DepoisDeGravar splits the invoice by it. A 0 is accepted only for a
  // series of model 55, which goes to EmiteNFe and never reaches that split.
  T.ConfiguracaoFormularioSerie = LeFormularioDaSerie(&T, T.DataSet().FieldByName("FK_SERIENOTA").AsInteger());
  if (T.ConfiguracaoFormularioSerie == 0 && !T.SerieModelo55())
    return RecusaGravacao(T, "Configuração de formulário de Nota Fiscal de Saída não definida para esta Série de Nota.");
  // Declarations entered before the operation was changed to one that isn't an import must not be
  // saved with the invoice.
  if (T.ColunaOperacao("OPERACAOIMPORTACAO") != "S") DeletaTodas(T.cdsDeclaracaoImportacao);
}

void AntesDeGravar(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  for (const char* Campo : {"MENSAGEMADICIONAL", "MENSAGEMFISCAL"}) {
    const std::string Texto = D.FieldByName(Campo).AsString();
    // The field is written only when the text really changes, so a message already in shape isn't
    // marked as modified.
    if (const std::string Final = RNS::ComBrancoFinal(Texto); Final != Texto) D.FieldByName(Campo).SetAsString(Final);
  }
}

// Runs after the invoice is written and before the commit, so an exception here keeps the commit
// from being reached. The orders, the sellers of the items and the sellers of the title are
// settled with the invoice or not at all.
void AntesDoCommit(TCadNotaFiscalSaida& Tela) {
  RecalculaPedidos(Tela);
  // An empty list means no item needs its seller adjusted, and the command isn't run.
  if (const std::string Lista = Tela.VendedoresNota.ListaItensVendedor(); !Lista.empty()) {
    TKvClientDataSet& Ajusta = Tela.cdsAjustaItensVendedorNota;
    Ajusta.FetchParams();
    Ajusta.Params.ParamByName("SLISTA").Value = TValor::Texto(Lista);
    Ajusta.Execute();
  }
  TKvClientDataSet& Seta = Tela.cdsSetaTituloVendedorNF;
  Seta.Close();
  Seta.FetchParams();
  Seta.Params.ParamByName("iFk_Nota").Value = TValor::Inteiro32(Tela.DataSet().FieldByName("PK").AsInteger());
  Seta.Open();
  // No error is tolerated: a count other than 0 becomes an exception, because going on would
  // commit the invoice without its title's sellers.
  if (Seta.ApplyUpdates(0) != 0) throw std::runtime_error("Vendedores da nota não ligados ao título.");
  Seta.Close();
}

void AntesDoCommitExclusao(TCadNotaFiscalSaida& Tela) { RecalculaPedidos(Tela); }

// Acts only when the store emits on saving. A model 55 invoice goes to the NF-e and ends there;
// the others are split by their form, printed, and then have their boletos issued when the invoice
// asks for them.
void DepoisDeGravar(TTelaGenerica& Tela) {
  TCadNotaFiscalSaida& T = Nota(Tela);
  if (!ConfiguracaoSim("EmiteNotaSaidaNaGravacao")) return;
  const TRotinasNotaSaida& R = RotinasNotaSaida();
  if (T.SerieModelo55()) return Executa(R.EmiteNFe, T);
  std::string Codigos;
  // With no form configured the split isn't tried. The message lists the codes that the split
  // filled in, and is shown only when it returns true.
  if (T.ConfiguracaoFormularioSerie != 0 &&
      DesmembraNotaFiscalFormulario(&T, T.ConfiguracaoFormularioSerie, T.DataSet().FieldByName("PK").AsInteger(),
                                    Codigos, T.NotasDesmembradas))
    Mensagem(RNS::MensagemNotasGeradas(Codigos), 2);
  Executa(R.ImprimeNota, T);
  if (T.BoletosAposFaturamento()) Executa(R.EmiteBoletos, T);
}

// The two calls bracket a cancellation: without the second, the form would stay marked as
// cancelling.
void IniciaCancelamento(TTelaGenerica& Tela) { Nota(Tela).CancelandoEdicao = true; }
void TerminaCancelamento(TTelaGenerica& Tela) { Nota(Tela).CancelandoEdicao = false; }

// Prepares the form for inserting or altering; ModoConsulta is its counterpart, so a button
// enabled or disabled here usually needs its reverse there.
void ModoEdicao(TCadNotaFiscalSaida& T) {
  const TRotinasNotaSaida& R = RotinasNotaSaida();
  TKvClientDataSet& D = T.DataSet();
  // Emptied before collecting, so that messages of the invoice edited before don't count as
  // already included in this one.
  T.MensagensFiscaisIncluidas.clear();
  T.ColetaMensagensItens();
  Habilita(T, "BtnGeraNota", false);
  Habilita(T, "BtnDescontoItens", ConfiguracaoSim("DescontoPorItem"));
  if (const TKvClientDataSet& Itens = T.cdsItensNotaFiscalSaida; Itens.Active() && !Itens.IsEmpty())
    T.UltimoDescontoItem = Itens.FieldByName("PERCENTUALDESCONTO").AsBCD();
  // An existing invoice tells by its own PEDIDOSVENDA whether it came from orders. On an insertion
  // the flag is left as it was set beforehand, since the record has nothing to say yet.
  if (D.State() != TDataSetState::dsInsert) {
    T.NotaGeradaDePedido = !D.FieldByName("PEDIDOSVENDA").AsString().empty();
    TWinControl* Emissao = T.ControleDoCampo("DATAEMISSAO");
    TWinControl* Saida = T.ControleDoCampo("DATASAIDA");
    // The issue date may be locked by EditaDataEmissaoNF; the focus then goes to the departure
    // date.
    if (Emissao && Emissao->CanFocus()) Emissao->SetFocus();
    else if (Saida && Saida->CanFocus()) Saida->SetFocus();
  }
  Habilita(T, "BtnEstoque", true);
  HabilitaEdicao(T.ControleDoCampo("FK_TABELAPRECOVENDA"), ConfiguracaoSim("AlteraTabelaPrecoLcto"));
  Executa(R.CalculaLimiteDisponivel, T);
  // The invoice's own total is given back to the limit, so it doesn't count against itself: 300
  // available and an invoice of 200 make 500. A negative limit is left as it is.
  if (T.CreditoDisponivel >= TDecimal()) T.CreditoDisponivel += D.FieldByName("TOTALNOTASAIDA").AsBCD();
  const TKvClientDataSet& Titulo = T.cdsTitulosReceber();
  // The number of installments can be typed only while no payment condition is chosen: a title
  // dataset closed, empty or with condition 0 all count as none.
  const bool SemCondicao = !Titulo.Active() || Titulo.IsEmpty() || Titulo.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() == 0;
  HabilitaEdicao(T.ControleDaLinha("TitulosReceber", "QUANTIDADEPARCELAS"), SemCondicao);
  const int Finalidade = T.FinalidadeOperacao();
  // These flags are kept for the seller check in ConfereGravacao.
  T.EhOperacaoDevolucao = Finalidade == 4;
  T.EhOperacaoImportacao = T.ColunaOperacao("OPERACAOIMPORTACAO") == "S";
  NavegacaoParcelasNaOrdem(T, false);
  Habilita(T, "BtnDadosCliente", false);
  Habilita(T, "BtnNFe", false);
  // 120 characters is what the NF-e layout takes for a product's description; other series are
  // allowed 2048.
  if (auto* Descricao = dynamic_cast<TCustomEdit*>(Controle(T, "DBECDescricaoProduto")))
    Descricao->SetMaxLength(T.SerieModelo55() ? 120 : 2048);
  Executa(R.HabilitaBotoesLoteSerie, T);
  Executa(R.HabilitaCamposTitulo, T);
  TKvClientDataSet& Lotes = T.cdsLotesProdutoNota;
  // Closed first so that it reopens with the lots of this invoice, not with those of the one
  // edited before.
  Lotes.Close();
  Lotes.FetchParams();
  Lotes.Params.ParamByName("iPkNota").Value = TValor::Inteiro32(D.FieldByName("PK").AsInteger());
  Lotes.Open();
  T.AliquotaIcmsSimplesVigente();
  // Goes by the purpose recorded in the invoice, not by the operation's purpose read above.
  ObrigaValoresItem(T, D.FieldByName("FK_FINALIDADEEMISSAONF").AsInteger());
  Executa(R.HabilitaAFRMM, T);
  Executa(R.HabilitaTerceiroDI, T);
}

// Undoes what ModoEdicao set and closes the datasets used while editing, so the next edit doesn't
// start with the stock, prices or retentions of this one.
void ModoConsulta(TCadNotaFiscalSaida& T) {
  T.cdsItensNotasEntrada().Close();
  Habilita(T, "BtnGeraNota", true);
  for (TKvClientDataSet* D : {&T.cdsSaldoEstoqueProduto, &T.cdsPrecoVendaProduto, &T.cdsRetencoesAnterioresNFS})
    D->Close();
  NavegacaoParcelasNaOrdem(T, true);
  T.NotaGeradaDePedido = false;
  Habilita(T, "BtnEstoque", false);
  Habilita(T, "BtnDadosCliente", true);
  Habilita(T, "BtnNFe", true);
  Habilita(T, "BtnDescontoItens", false);
  // The same routine is called in both modes without being told which, so it has to find out the
  // mode for itself.
  Executa(RotinasNotaSaida().HabilitaBotoesLoteSerie, T);
}

// Applies the store's settings to the controls. It is written for one call per form: a second
// would add the F11 hint again and wrap the installments' AfterOpen once more.
void AplicaConfiguracoes(TTelaGenerica& Tela) {
  TCadNotaFiscalSaida& T = Nota(Tela);
  const TRotinasNotaSaida& R = RotinasNotaSaida();
  T.CalculoTributosLiberado = true;
  T.ConfiguraEdicaoItem(false);
  if (auto* Itens = dynamic_cast<TKvToolBarDetalhe*>(T.FindComponent("TBarDItensNotaFiscal")))
    Itens->SetAceitaRepetidos(ConfiguracaoSim("LancarProdutoRepetidoNotaPedido"));
  // Hidden by the setting rather than disabled, so the later enabling by mode doesn't bring the
  // control back.
  if (TControl* Grade = Controle(T, "BtnLancaGrade")) Grade->SetVisible(ConfiguracaoSim("GradeProduto"));
  for (const char* Nome : {"LbCodigoProdutoCliente", "DBECCodigoProdutoCliente"})
    if (TControl* C = Controle(T, Nome)) C->SetVisible(ConfiguracaoSim("UtilizaCodigoProdutoCliente"));
  if (TControl* Desconto = Controle(T, "BtnDescontoItens")) Desconto->SetVisible(ConfiguracaoSim("DescontoPorItem"));
  if (TControl* Produto = Controle(T, "DbLCBCodProduto"); Produto && !ConfiguracaoSim("EditaQuantidadeItem"))
    Produto->SetHint(Produto->Hint() + "- Tecle F11 para editar a Quantidade do Produto");
  HabilitaEdicao(T.ControleDoCampo("FK_TABELAPRECOVENDA"), ConfiguracaoSim("AlteraTabelaPrecoLcto"));
  HabilitaEdicao(T.ControleDoCampo("FK_TIPOCALCULOICMS"), ConfiguracaoSim("AlteraTipoCalculoIcmsLcto"));
  HabilitaEdicao(T.ControleDoCampo("DATAEMISSAO"), ConfiguracaoSim("EditaDataEmissaoNF"));
  // When the weights are totalled from the items, the totals can't be typed.
  const bool PesoDosItens = ConfiguracaoSim("TotalizaPesoNF");
  HabilitaEdicao(T.ControleDoCampo("TOTALPESOBRUTO"), !PesoDosItens);
  HabilitaEdicao(T.ControleDoCampo("TOTALPESOLIQUIDO"), !PesoDosItens);
  if (!ConfiguracaoSim("CalculaComissaoPorItem"))
    if (TControl* Grade = Controle(T, "GrdVendedores")) Grade->SetHeight(195);
  // Either setting is enough to have the sellers' area configured.
  if (ConfiguracaoSim("VariosVendedoresNotaPedido") || ConfiguracaoSim("CalculaComissaoPorItem"))
    Executa(R.ConfiguraVendedores, T);
  // The history of the title is mandatory only for a store integrated with accounting.
  if (auto* Historico = dynamic_cast<TKvDbLookupComboBox*>(T.ControleDaLinha("TitulosReceber", "FK_HISTORICOS")))
    Historico->Kovra()->SetObrigatorio(ConfiguracaoSim("IntegraComContabilidade"));
  if (auto* Itens = dynamic_cast<TKvDbGrid*>(T.FindComponent("DbGItens"))) AjustaColunasGradeItens(*Itens);
  AplicaCasasDecimaisSaida(T, {.EditsQuantidade = {"DbENQuantidadeItem", "DBENQuantidadeEstoque"},
                               .EditsValor = {"DbENValorUnitarioBruto", "DbENValorUnitario"},
                               .Campos = {{.DataSet = &T.cdsItensNotaFiscalSaida,
                                           .Quantidades = {"QUANTIDADEITEM"},
                                           .Valores = {"VALORUNITARIO"}},
                                          {.DataSet = &T.cdsMovtoLoteProduto, .Quantidades = {"QUANTIDADE"}}}});
  // Installment amounts are money: two decimals, whatever the store's.
  TKvClientDataSet& Parcelas = T.cdsParcelasReceber();
  // Looks the fields up without demanding them, so a dataset lacking one of the two is accepted.
  const auto DuasCasas = [](TClientDataSet& D) {
    for (const char* Nome : {"VALORPARCELA", "VALORTOTAL"})
      if (TField* F = D.FindField(Nome)) F->DisplayFormat = FormatoDecimais(2);
  };
  // Covers a dataset already open, for which AfterOpen has passed; the handler below covers the
  // later openings.
  if (Parcelas.Active()) DuasCasas(Parcelas);
  // The handler in place is copied into the new one before being replaced, and runs first, so the
  // two decimals set here prevail over any format it gives.
  Parcelas.AfterOpen = [DuasCasas, Anterior = Parcelas.AfterOpen](TClientDataSet& D) {
    if (Anterior) Anterior(D);
    DuasCasas(D);
  };
  // Left for the end, so the invoice of a rental is generated on a form already configured.
  if (T.PkLocacao != 0 && R.GeraNotaRemessaRetornoLocacao)
    R.GeraNotaRemessaRetornoLocacao(T, T.PkLocacao, T.TipoNotaLocacao);
}

// Goes through the button instead of the routine, so it respects the mode: ModoConsulta disables
// the button, and the call then does nothing.
void PressionaEstoque(TTelaGenerica& Tela) {
  if (auto* Estoque = dynamic_cast<TButton*>(Tela.FindComponent("BtnEstoque")); Estoque && Estoque->Enabled())
    Estoque->Click();
}

// These take the generic form, as the other hooks do, and cast it. Where the routine wasn't filled
// in, the command does nothing.
void ConsultaEstoque(TTelaGenerica& Tela) { Executa(RotinasNotaSaida().ConsultaEstoqueItem, Nota(Tela)); }
void GeraNota(TTelaGenerica& Tela) { Nota(Tela).BtnGeraNotaClick(); }
void EmiteNFe(TTelaGenerica& Tela) { Executa(RotinasNotaSaida().EmiteNFe, Nota(Tela)); }

}  // namespace RegrasCadNotaFiscalSaida
