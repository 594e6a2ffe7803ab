// The outgoing invoice's header: the customer chosen and what it changes
// (his data confirmed, his seller on the invoice),
// the series and number, the dates and the exit time, the vehicle's and trailer's states,
// the item's customer order,
// the weights, freight mode and currency that recompute totals and installments,
// the price table that prices the items again,
// and the calculated and additional messages.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesData.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/ComissoesVendedores.h"
#include "forms/faturamento/RotinasNotaFiscal.h"
#include "forms/faturamento/TipoCalculoIcms.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/faturamento/CabecalhoNotaSaida.h"
#include "regras/vendas/Orcamento.h"

namespace {

namespace RCB = RegrasCabecalhoNota;

bool CabecalhoSim(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

// Fills the parameters of a named query, opens it and hands it to the caller, who owns it. Finding
// nothing still gives an open, empty dataset, so callers test IsEmpty and not the pointer.
std::unique_ptr<TKvClientDataSet> Consulta(const std::string& Nome, const std::vector<std::pair<const char*, TValor>>& Valores) {
  auto Q = ConsultaTela(Nome);
  for (const auto& [Nome, Valor] : Valores) Q->Params.ParamByName(Nome).Value = Valor;
  Q->Abre();
  return Q;
}

// The customer's row of the columns the header reads.
std::unique_ptr<TKvClientDataSet> LeCliente(int Cliente) {
  return Consulta("Faturamento.ClienteDaNota",
      {{"CLIENTE", TValor::Inteiro32(Cliente)}});
}

// Holds the handlers of the header's controls and the values some fields had on entry. An exit
// handler compares with these to tell a real change from the user merely passing through. The
// handlers capture this object's address, so it must live as long as they can fire; LigaCabecalho
// sees to that.
class TCabecalho {
public:
  explicit TCabecalho(TCadNotaFiscalSaida& Nota) : T(Nota) {}

  void Liga() {
    // The number is remembered on entry, so SaiNumero rewrites the title's documents only when it
    // has changed.
    Ao("DBEDCodigoNota", [this] { NumeroAoEntrar = Campo("CODIGONOTA").AsString(); },
       [this] { SaiNumero(); });
    Ao("DbLCBSerieNota", nullptr, [this] { SaiSerie(); });
    if (auto* Serie = Lookup("DbLCBSerieNota"))
      EncadeiaEvento(Serie->OnAfterDisplayEdits, [this] { MostraSerie(); });
    Ao("DBEDDataEmissao", [this] { EmissaoAoEntrar = Campo("DATAEMISSAO").AsDateTime(); },
       [this] { SaiEmissao(); });
    Ao("DBEDDataSaida", nullptr, [this] { SaiDataSaida(); });
    // The time is checked through the control's own validation and not on exit, and the handler's
    // answer goes back in Valido.
    if (TWinControl* Hora = T.ControleDoCampo("HORASAIDA"))
      if (TKovraProp* Kovra = KovraDe(*Hora)) Kovra->OnValida = [this](TComponent*, bool& Valido) { Valido = HoraSaidaAceita(); };
    // The plate is checked on leaving its state, the second half of the pair.
    Ao("DbLCBUFVeiculo", nullptr, [this] { ConferePlaca("PLACAVEICULO", "UFPLACAVEICULO"); });
    Ao("DBLCBUFReboque", nullptr, [this] { ConferePlaca("PLACAREBOQUE", "UFPLACAREBOQUE"); });
    Ao("DbLCBCliente", [this] { ClienteAoEntrar = Campo("FK_ENTIDADES").AsInteger(); }, [this] { SaiCliente(); });
    if (auto* Cliente = Lookup("DbLCBCliente")) EncadeiaEvento(Cliente->OnAfterDisplayEdits, [this] { MostraExportacao(); });
    if (auto* Cliente = Lookup("DbLCBCliente")) {
      Cliente->OnClickBtnAdicional = [this](TComponent*, int& Chave) { CadastraCliente(Chave); };
      // Customers or suppliers by the operation's ask.
      Cliente->Params.ParamByName("sClienteFornecedor").Value = TValor::Texto("");
      // The filter is set again before each select, so it follows the operation the invoice has at
      // that moment and not the one it had when the form was wired.
      Cliente->OnBeforeAtivaSelect = [this, Cliente](TComponent*) {
        Cliente->Params.ParamByName("sClienteFornecedor").Value = TValor::Texto(T.ParteOperacao());
      };
    }
    Ao("DBLCBMensagemCalculada", nullptr, [this] { SaiMensagemCalculada(); });
    CriaMensagemFiscal();
    // Once the text has been emptied, the keys of the messages included in it are forgotten too,
    // so the list does not name messages that are gone.
    Ao("DBMMMENSAGEMFISCAL", nullptr, [this] {
      if (Utf8::Apara(Campo("MENSAGEMFISCAL").AsString()).empty()) T.MensagensFiscaisIncluidas.clear();
    });
    // MostraSerie does nothing outside edit mode, so it has to run again when that mode begins.
    EncadeiaEvento(T.Barra().OnAfterModoEdicao, [this] { MostraSerie(); });
    Ao("DBECNumeroPedidoCliente", [this] { PedidoItemAoEntrar = PedidoItem(); }, [this] { SaiPedidoItem(); });
    AoMudar(T.ControleDoCampo("FK_TABELAPRECOVENDA"), [this] { return Campo("FK_TABELAPRECOVENDA").AsString(); },
            [this] {
              // The items are priced before the totals, which are built on them.
              T.RecalculaPrecosItens();
              Totaliza();
            });
    // Peso is captured by value. It points to a string literal, so it is still valid when the
    // handlers run after the loop.
    for (const char* Peso : {"TOTALPESOBRUTO", "TOTALPESOLIQUIDO"})
      AoMudar(T.ControleDoCampo(Peso), [this, Peso] { return Campo(Peso).AsString(); }, [this] { PesoMudou(); });
    AoMudar(T.ControleDoCampo("FK_TIPOFRETE"), [this] { return Campo("FK_TIPOFRETE").AsString(); },
            [this] { Totaliza(); });
    AoMudar(T.ControleDaLinha("TitulosReceber", "FK_MOEDAS"),
            [this] { return LinhaTitulo("FK_MOEDAS"); }, [this] { MoedaMudou(); });
  }

private:
  TField& Campo(const char* Nome) { return T.DataSet().FieldByName(Nome); }
  TKvDbLookupComboBox* Lookup(const char* Nome) { return dynamic_cast<TKvDbLookupComboBox*>(T.FindComponent(Nome)); }
  // The item's customer order, changed, rebuilds the item's calculated text.
  std::string PedidoItem() {
    // With the items closed this answers an empty text both on entry and on exit, which counts as
    // no change.
    const TKvClientDataSet& I = T.cdsItensNotaFiscalSaida;
    return I.Active() ? I.FieldByName("NUMEROPEDIDOCLIENTE").AsString() : std::string();
  }
  void SaiPedidoItem() {
    if (!T.cdsItensNotaFiscalSaida.EmEdicao() || PedidoItem() == PedidoItemAoEntrar) return;
    // The remembered value moves on, so leaving again without typing does not rebuild the text.
    PedidoItemAoEntrar = PedidoItem();
    T.MontaInformacaoCalculadaItem();
  }
  // A lookup's typed code is handled as its edit is entered and left.
  void Ao(const char* Nome, std::function<void()> Entrada, std::function<void()> Saida) {
    auto* C = dynamic_cast<TWinControl*>(T.FindComponent(Nome));
    // In a lookup the events belong to its inner edit, so the handlers are put there.
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) C = L->Edit();
    // A name not found, or one that is not a windowed control, is left unwired without an error.
    if (!C) return;
    // Callers with nothing to remember pass nullptr, which arrives as an empty function and is not
    // chained.
    if (Entrada) EncadeiaEvento(C->OnEnter, std::move(Entrada));
    EncadeiaEvento(C->OnExit, std::move(Saida));
  }
  // Mudou runs when the control is left in edit mode with another value
  // than it had on entry.
  void AoMudar(TWinControl* C, std::function<std::string()> Valor, std::function<void()> Mudou) {
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) C = L->Edit();
    if (!C) return;
    // The entry value is shared by the two handlers below, both of which outlive this call, so it
    // cannot be a local variable.
    auto AoEntrar = std::make_shared<std::string>();
    EncadeiaEvento(C->OnEnter, [AoEntrar, Valor] { *AoEntrar = Valor(); });
    EncadeiaEvento(C->OnExit, [this, AoEntrar, Valor, Mudou = std::move(Mudou)] {
      // A change made just before pressing a toolbar button does not run Mudou, because Editando
      // is false on the way there.
      if (!Editando() || Valor() == *AoEntrar) return;
      *AoEntrar = Valor();
      Mudou();
    });
  }
  std::string LinhaTitulo(const char* Nome) {
    const TKvClientDataSet& Titulo = T.cdsTitulosReceber();
    return Titulo.Active() && !Titulo.IsEmpty() ? Titulo.FieldByName(Nome).AsString() : std::string();
  }
  void Totaliza() {
    // The routine is looked up in a table and may be unset, and calling an empty std::function
    // would throw. The other routines taken from RotinasNotaSaida are tested for the same reason.
    if (const auto& Totaliza = RotinasNotaSaida().TotalizaNota) Totaliza(T, false, false, false);
  }
  // The weights enter the ICMS base of the kinds that count them.
  void PesoMudou() {
    const int Tipo = Campo("FK_TIPOCALCULOICMS").AsInteger();
    // With kind 2 a new weight recomputes the totals; with kind 3 it changes nothing else.
    if (Tipo == 1 || Tipo == 2 || Tipo == 6) Totaliza();
  }
  void MoedaMudou() {
    // The installments are generated again with false, as no new payment condition came with the
    // currency. MudaTitulo passes true when the customer brings one.
    if (const auto& Gera = RotinasNotaSaida().GeraParcelasCondicao) Gera(T, false, TDecimal());
  }
  // Leaving for the toolbar (a save, a cancel) checks nothing.
  bool SaiParaBarra() {
    // Only a control sitting directly on the toolbar counts. When no control is receiving the
    // focus, the exit is treated as an ordinary one.
    const TWinControl* Destino = T.ControleEntrando();
    return Destino && Destino->Parent() == &T.Barra();
  }
  // The common gate of the exit handlers: the invoice is being edited and the focus is not going
  // to the toolbar.
  bool Editando() { return T.DataSet().EmEdicao() && !SaiParaBarra(); }
  void Recusa(const std::string& Texto) {
    Mensagem(Texto, 1);
    T.MantemFoco();
  }

  // Another invoice of the company, goods or services, with the series and number.
  bool NotaJaLancada() {
    const int Numero = Campo("CODIGONOTA").AsInteger(), Serie = Campo("FK_SERIENOTA").AsInteger();
    // The pair can be looked up only when both parts are filled, so a number typed before the
    // series is checked later, when the series is left.
    if (Numero == 0 || Serie == 0) return false;
    auto Q = Consulta("Faturamento.OutraNotaComONumero",
                      {{"EMPRESA", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                       {"SERIE", TValor::Inteiro32(Serie)},
                       {"NUMERO", TValor::Inteiro32(Numero)},
                       {"PK", TValor::Inteiro32(Campo("PK").AsInteger())}});
    if (Q->IsEmpty()) return false;
    Recusa("Nota já lançada.");
    return true;
  }
  void SaiNumero() {
    // The duplicate check comes before the comparison, so a repeated number is refused at every
    // exit, even when it was not retyped. The title's documents are touched only after that check
    // passes and the number differs.
    if (!Editando() || NotaJaLancada() || Campo("CODIGONOTA").AsString() == NumeroAoEntrar) return;
    const TRotinasNotaSaida& R = RotinasNotaSaida();
    TKvClientDataSet& Titulo = T.cdsTitulosReceber();
    if (!Titulo.Active() || Titulo.IsEmpty()) return;
    // The old document is read before the title's is rewritten, because the installments' routine
    // needs both the old and the new one.
    const std::string Anterior = Titulo.FieldByName("DOCUMENTO").AsString();
    if (R.AtualizaDocumentoTitulo) R.AtualizaDocumentoTitulo(T);
    if (R.AtualizaDocumentoParcelas) R.AtualizaDocumentoParcelas(T, Anterior, Titulo.FieldByName("DOCUMENTO").AsString());
  }

  std::unique_ptr<TKvClientDataSet> LeSerie() {
    return Consulta("Faturamento.Serie",
                    {{"SERIE", TValor::Inteiro32(Campo("FK_SERIENOTA").AsInteger())}});
  }
  void SaiSerie() {
    if (!Editando() || Campo("FK_SERIENOTA").AsInteger() == 0) return;
    auto Serie = LeSerie();
    // Series of code "55" need no form configuration. Any other series found with configuration 0
    // is refused, and the duplicate check is then not reached.
    if (!Serie->IsEmpty() && Serie->FieldByName("CODIGO").AsString() != "55" &&
        Serie->FieldByName("FK_CONFIGURACAOFORMULARIOS").AsInteger() == 0)
      return Recusa("Configuração de formulário de Nota Fiscal de Saída não definida para esta Série de Nota.");
    // The answer is not needed here, as NotaJaLancada shows the message and keeps the focus by
    // itself.
    NotaJaLancada();
  }
  // The number is typed only in a series that does not number by itself.
  void MostraSerie() {
    if (!Editando()) return;
    auto Serie = LeSerie();
    // When the series is not found the number is locked as well. It opens only for a row whose
    // SEQUENCIAL is something other than "S".
    const bool Digitado = !Serie->IsEmpty() && Serie->FieldByName("SEQUENCIAL").AsString() != "S";
    TWinControl* Numero = T.ControleDoCampo("CODIGONOTA");
    Numero->SetEnabled(Digitado);
    HabilitaEdicao(Numero, Digitado);
  }

  void CriaMensagemFiscal() {
    CriaSeletorMensagemFiscal(T, [this](int Chave) { T.IncluiMensagemFiscal(Chave); });
  }

  void SaiMensagemCalculada() {
    auto* Picker = Lookup("DBLCBMensagemCalculada");
    // An emptied picker clears the stored key before the text is rebuilt from it; otherwise the
    // former message would be expanded again.
    if (Editando() && Picker && Utf8::Apara(Picker->Edit()->Text()).empty()) Campo("FK_MENSAGEMCALCULADA").Clear();
    T.AtualizaMensagemCalculada();
  }

  void SaiEmissao() {
    // The former date is copied before EmissaoAoEntrar moves on, since the due dates and the
    // apportionments are shifted from the one to the other.
    const TDateTime Anterior = EmissaoAoEntrar;
    if (!Editando() || Campo("DATAEMISSAO").AsDateTime() == Anterior) return;
    EmissaoAoEntrar = Campo("DATAEMISSAO").AsDateTime();
    T.AliquotaIcmsSimplesVigente();
    const TRotinasNotaSaida& R = RotinasNotaSaida();
    // The title is updated first, then the due dates of its installments, then the dates of the
    // apportionments.
    if (R.AtualizaDadosTitulo) R.AtualizaDadosTitulo(T);
    if (R.DeslocaVencimentosDataEmissao) R.DeslocaVencimentosDataEmissao(T, Anterior, EmissaoAoEntrar);
    if (R.AtualizaDataApropriacoes) R.AtualizaDataApropriacoes(T, Anterior, EmissaoAoEntrar);
  }
  void SaiDataSaida() {
    if (!Editando()) return;
    const TField& Saida = Campo("DATASAIDA");
    if (!RCB::DataSaidaAceita(Campo("DATAEMISSAO").AsDateTime(), Saida.IsNull() ? 0 : Saida.AsDateTime()))
      Recusa("A Data de Saída não pode ser inferior a Data de Emissão da Nota");
  }
  // A valid time or the empty mask, which stores no time.
  bool HoraSaidaAceita() {
    auto* Hora = dynamic_cast<TCustomEdit*>(T.ControleDoCampo("HORASAIDA"));
    if (!Editando() || !Hora) return true;
    // The empty mask is recognised before the validity test, so clearing the field is accepted and
    // stores null.
    if (HoraVazia(Hora->Text())) {
      Campo("HORASAIDA").Clear();
      return true;
    }
    if (EhHoraValida(Hora->Text(), true)) return true;
    Mensagem("Hora inválida.", 1);
    return false;
  }
  void ConferePlaca(const char* Placa, const char* UF) {
    if (Editando() && !RCB::PlacaComUF(Campo(Placa).AsString(), Campo(UF).AsString()))
      Recusa("Campo de preenchimento Obrigatório . . .");
  }

  // A foreign customer of an exit invoice shows the export tab and enables
  // its places; any other hides the tab, disables the places and, in edit
  // mode, empties them.
  void MostraExportacao() {
    if (!T.DataSet().Active()) return;
    // Country 1 is the home country here. The customer's place is queried only when there is a
    // customer and the invoice is an exit, thanks to the order of the conditions.
    const bool Exporta = Campo("FK_ENTIDADES").AsInteger() != 0 && Campo("ENTRADASAIDA").AsString() == "S" &&
                         T.LocalCliente().Pais != 1;
    if (auto* Aba = dynamic_cast<TTabSheet*>(T.FindComponent("TSExportacao"))) Aba->SetTabVisible(Exporta);
    for (const char* Nome : {"EXPORTACAOUFEMBARQUE", "EXPORTACAOLOCALEMBARQUE", "EXPORTACAOUFSAIDA",
                             "EXPORTACAOLOCALSAIDA", "EXPORTACAOLOCALDESPACHO"}) {
      if (TWinControl* C = T.ControleDoCampo(Nome)) C->SetEnabled(Exporta);
      // Only filled fields are cleared, and only in edit mode, so browsing the invoices changes no
      // record.
      if (!Exporta && T.DataSet().EmEdicao() && !Campo(Nome).IsNull()) Campo(Nome).Clear();
    }
  }

  // The registration of the customers, or of the suppliers the operation
  // asks for, on the current one; the credit read again afterwards.
  void CadastraCliente(int& Chave) {
    const bool Fornecedor = T.ParteOperacao() == "F";
    // The key the routine answers goes back through Chave to the lookup's button event.
    Chave = AbreRotinaNomeada(Fornecedor ? "AbreCadFornecedores" : "AbreCadClientes", &T,
                              Campo("FK_ENTIDADES").AsInteger());
    CreditoNotaSaida::CalculaLimiteDisponivel(T);
  }

  // Blocked and inactive customers, then the credit; false when refused.
  bool ClienteAceito(TKvClientDataSet& Cliente) {
    // Block types 0 and 1 pass without a message. Type 2 depends on the setting: with "S" the
    // message is a notice of kind 2 and the checks go on, otherwise it is of kind 1, the focus
    // stays and the customer is refused.
    if (Cliente.FieldByName("FK_TIPOBLOQUEIO").AsInteger() > 1) {
      const bool Aceita = CabecalhoSim("AceitaClienteBloqueadoOrcamento");
      Mensagem(RegrasOrcamento::MensagemClienteBloqueado(Cliente.FieldByName("TIPOBLOQUEIO").AsString(),
                                                         Cliente.FieldByName("OBSERVACAOBLOQUEIO").AsString()),
               Aceita ? 2 : 1);
      if (!Aceita) {
        T.MantemFoco();
        return false;
      }
    }
    // The credit check has the last word, and is reached only by a customer who passed the block
    // and the inactive tests.
    if (!RegrasOrcamento::RecusaClienteInativo(Cliente.FieldByName("FK_SITUACAO").AsInteger(),
                                               CabecalhoSim("ReativarClientesAutomaticamente")))
      return CreditoNotaSaida::VerificaLimiteCreditoCliente(T);
    Recusa("Cliente Inativo.");
    return false;
  }
  void SaiCliente() {
    const int Chave = Campo("FK_ENTIDADES").AsInteger();
    if (!Editando() || Chave == 0) return;
    auto Cliente = LeCliente(Chave);
    // The customer is judged at every exit, even when it is the same one, so one refused before
    // cannot get by through leaving the field twice. What follows runs only for a new customer.
    if (Cliente->IsEmpty() || !ClienteAceito(*Cliente) || Chave == ClienteAoEntrar) return;
    ClienteAoEntrar = Chave;
    const TRotinasNotaSaida& R = RotinasNotaSaida();
    // Returns and imports keep their prices, carrier, freight and title; only the addresses follow
    // the new customer.
    if (!T.EhOperacaoDevolucao && !T.EhOperacaoImportacao) MudaCliente(std::move(Cliente));
    if (R.CarregaEnderecosEntidade) R.CarregaEnderecosEntidade(T);
  }
  // The customer's data confirmed on the quick update, then read again
  // (the update answers nothing: a cancelled one reads the same row).
  std::unique_ptr<TKvClientDataSet> ConfirmaDadosCliente(std::unique_ptr<TKvClientDataSet> Cliente) {
    // Without the setting, the row already read is handed back untouched.
    if (!CabecalhoSim("ConfirmaDadosClienteNaNota")) return Cliente;
    const int Chave = Campo("FK_ENTIDADES").AsInteger();
    AbreRotinaNomeada("AbreAtualizacaoCadCliente", &T, Chave);
    // The lookup is redrawn because the update may have changed the text it shows.
    if (auto* Combo = Lookup("DbLCBCliente")) Combo->AtualizaExibicao();
    auto Relido = LeCliente(Chave);
    // If the second reading finds no row, the first one is kept, so the caller always has a
    // customer to read.
    return Relido->IsEmpty() ? std::move(Cliente) : std::move(Relido);
  }
  // The active seller the customer list carries on the chosen customer's row; 0 none.
  int VendedorDoCliente() {
    auto* Combo = Lookup("DbLCBCliente");
    if (!Combo || !Combo->Dados().Active() || Combo->Dados().IsEmpty()) return 0;
    const TClientDataSet& Linha = Combo->Dados();
    // The list may be standing on another customer's row, whose seller must not be taken; the
    // answer is then 0.
    if (Linha.FieldByName("PK").AsInteger() != Campo("FK_ENTIDADES").AsInteger()) return 0;
    return Linha.FieldByName("FK_VENDEDORES").AsInteger();
  }
  // Carries the new customer into the invoice. The order matters: the price table comes before the
  // prices, the prices before the totals, the totals before the commissions, and the title last,
  // when the value it is paid by is known.
  void MudaCliente(std::unique_ptr<TKvClientDataSet> Lido) {
    const TRotinasNotaSaida& R = RotinasNotaSaida();
    if (T.ColunaOperacao("PRECOMEDIOVALORUNITARIO") != "S") {
      const int DoCliente = Lido->FieldByName("FK_TABELAPRECOVENDA").AsInteger();
      // The customer's own table wins over the one from LeTabelaPreco, and 0 from both leaves the
      // field alone. A customer with 7 gives 7; one with 0 and a default of 3 gives 3.
      if (const int Tabela = DoCliente ? DoCliente : LeTabelaPreco()) Campo("FK_TABELAPRECOVENDA").SetAsInteger(Tabela);
    }
    Lido = ConfirmaDadosCliente(std::move(Lido));
    // The reference is taken only now, because the confirmation may have replaced the dataset Lido
    // owned.
    TKvClientDataSet& Cliente = *Lido;
    const auto Chave = [&Cliente](const char* Nome) { return Cliente.FieldByName(Nome).AsInteger(); };
    if (R.RecarregaDadosProdutosItens) R.RecarregaDadosProdutosItens(T);
    T.RecalculaPrecosItens();
    if (R.TotalizaNota) R.TotalizaNota(T, false, false, false);
    if (R.RecalculaComissoesVendedores) R.RecalculaComissoesVendedores(T);
    T.RefazVendedorUnico();
    // An invoice made from an order keeps the carrier, freight mode and seller that came with it.
    if (!T.NotaGeradaDePedido) {
      if (Chave("FK_ENTIDADESTRANSPORTADORA"))
        Campo("FK_ENTIDADETRANSPORTADORA").SetAsInteger(Chave("FK_ENTIDADESTRANSPORTADORA"));
      // A customer with no freight mode, 0, does not erase the one on the invoice.
      if (Chave("FK_TIPOFRETE")) Campo("FK_TIPOFRETE").SetAsInteger(Chave("FK_TIPOFRETE"));
      if (CabecalhoSim("AtribuiVendedorDoCliente") && T.ColunaOperacao("TIPO") == "S")
        if (const int Vendedor = VendedorDoCliente()) T.VendedoresNota.AtribuiVendedor(Vendedor);
    }
    Campo("FK_TIPOCALCULOICMS").SetAsInteger(TipoCalculoIcmsPadrao(Campo("FK_ENTIDADES").AsInteger()));
    const std::string Fiscal = Cliente.FieldByName("MENSAGEMFISCAL").AsString();
    // The customer's text is added to the message already there and does not replace it.
    if (!Fiscal.empty()) Campo("MENSAGEMFISCAL").SetAsString(RCB::AcrescentaLinha(Campo("MENSAGEMFISCAL").AsString(), Fiscal));
    // The items' data are loaded a second time because FK_TIPOCALCULOICMS has just changed, and
    // the first load still ran with the former kind.
    if (R.RecarregaDadosProdutosItens) R.RecarregaDadosProdutosItens(T);
    if (R.RecalculaComissoesVendedores) R.RecalculaComissoesVendedores(T);
    MudaTitulo(Cliente);
  }
  void MudaTitulo(TKvClientDataSet& Cliente) {
    TKvClientDataSet& Titulo = T.cdsTitulosReceber();
    if (!Titulo.Active() || Titulo.IsEmpty()) return;
    // The title must be in edit mode before its fields are set.
    T.EditaTituloReceber();
    Titulo.FieldByName("FK_ENTIDADES").SetAsInteger(Campo("FK_ENTIDADES").AsInteger());
    const int Condicao = Cliente.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger();
    // The payment type is taken only together with a condition. With condition 5 and type 0, the
    // title gets condition 5 and keeps its own type.
    if (Condicao) {
      Titulo.FieldByName("FK_CONDICAOPAGAMENTO").SetAsInteger(Condicao);
      if (const int Tipo = Cliente.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger())
        Titulo.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(Tipo);
    }
    // The installments are generated in both cases; the flag tells the routine whether the
    // condition came from the customer.
    if (const auto& Gera = RotinasNotaSaida().GeraParcelasCondicao) Gera(T, Condicao != 0, TDecimal());
  }

  TCadNotaFiscalSaida& T;
  std::string NumeroAoEntrar;
  // The customer order of the item as last entered or last handled.
  std::string PedidoItemAoEntrar;
  TDateTime EmissaoAoEntrar = 0;
  // The last customer accepted or found on entry; SaiCliente moves it on before applying the
  // change, so the same customer is not applied twice.
  int ClienteAoEntrar = 0;
};

}  // namespace

void TCadNotaFiscalSaida::LigaCabecalho() {
  auto Cabecalho = std::make_shared<TCabecalho>(*this);
  Cabecalho->Liga();
  // Keeps the object alive after this method returns. The handlers wired by Liga hold only its
  // bare address and would otherwise point to a destroyed object.
  FCabecalho = Cabecalho;
}

// Prices each item again, working on the current row, which is where BuscaPrecoItem and the two
// calculations do their work.
void TCadNotaFiscalSaida::RecalculaPrecosItens() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  if (!I.Active() || I.IsEmpty()) return;
  // The screen is kept from following the cursor through every row; each way out of the loop must
  // enable it again.
  I.DisableControls();
  try {
    for (I.First(); !I.Eof(); I.Next()) {
      I.Edit();
      // When no price is found the item keeps its total and taxes, and is still posted so that the
      // row leaves edit mode.
      if (BuscaPrecoItem()) {
        CalculaValorTotalItem();
        RecalculaImpostosItem();
      }
      I.Post();
    }
  } catch (...) {
    // The controls are enabled before the error goes on, or the grid would stay frozen after a
    // failure.
    I.EnableControls();
    throw;
  }
  I.EnableControls();
  I.First();
}

RegrasCabecalhoNota::TLocalCliente TCadNotaFiscalSaida::LocalCliente() {
  // The leading :: selects this file's query helper even where the form has a member of that name.
  auto Q = ::Consulta("Faturamento.LocalDoCliente",
                      {{"CLIENTE", TValor::Inteiro32(DataSet().FieldByName("FK_ENTIDADES").AsInteger())}});
  if (Q->IsEmpty()) return {};
  return {.Pais = Q->FieldByName("FK_PAISES").AsInteger(), .Estado = Q->FieldByName("FK_ESTADOS").AsInteger()};
}

void TCadNotaFiscalSaida::AtualizaMensagemCalculada() {
  TKvClientDataSet& D = DataSet();
  if (!D.EmEdicao()) return;
  const std::string Texto =
      ExpandeMensagemPadraoNota(D, &cdsEnderecoFaturamento(), D.FieldByName("FK_MENSAGEMCALCULADA").AsInteger());
  TField& Calculada = D.FieldByName("MENSAGEMCALCULADA");
  // An equal text is not written again. A null field is written even when the text is empty, so
  // the two are told apart.
  if (Calculada.IsNull() || Calculada.AsString() != Texto) Calculada.SetAsString(Texto);
}

void TCadNotaFiscalSaida::IncluiMensagemFiscal(int ChaveMensagem) {
  TKvClientDataSet& D = DataSet();
  // A key whose message has no description in MENSAGEMPADRAO adds nothing.
  if (!D.EmEdicao() || ValorCampoPorPk("MENSAGEMPADRAO", "DESCRICAO", ChaveMensagem).EhNulo()) return;
  const std::string Texto = ExpandeMensagemPadraoNota(D, &cdsEnderecoFaturamento(), ChaveMensagem);
  D.FieldByName("MENSAGEMFISCAL").SetAsString(RegrasCabecalhoNota::AcrescentaLinha(D.FieldByName("MENSAGEMFISCAL").AsString(), Texto));
  const std::string Chave = std::to_string(ChaveMensagem);
  // The key is listed only once, however often its message is included.
  if (std::find(MensagensFiscaisIncluidas.begin(), MensagensFiscaisIncluidas.end(), Chave) == MensagensFiscaisIncluidas.end())
    MensagensFiscaisIncluidas.push_back(Chave);
}

void TCadNotaFiscalSaida::AtualizaMensagemAdicionalItens() {
  TKvClientDataSet& M = cdsMensagemPadrao;
  // The messages are opened once, for the company and its group, and the open dataset serves the
  // later calls.
  if (!M.Active()) {
    M.FetchParams();
    M.Params.ParamByName("Pk").Value = TValor::Inteiro32(0);
    M.Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    M.Params.ParamByName("FK_GrupoEmpresas").Value = TValor::Inteiro32(KvAmbiente().PkGrupoEmpresas);
    M.Abre();
  }
  std::vector<RegrasCabecalhoNota::TMensagemPadrao> Mensagens;
  // The keys are kept as text and turned into numbers for the search. A key not found in the open
  // messages is passed over, and the others keep their order.
  for (const std::string& Chave : MensagensPadraoItens)
    if (M.Locate("PK", {TValor::Inteiro32(std::stoi(Chave))}, 0))
      Mensagens.push_back({M.FieldByName("REFERENCIA").AsString(), M.FieldByName("DESCRICAO").AsString()});
  // The field is rebuilt whole from the current list, so a message no longer in it disappears from
  // the text.
  DataSet().FieldByName("MENSAGEMADICIONAL").SetAsString(RegrasCabecalhoNota::MensagemAdicional(Mensagens));
}
