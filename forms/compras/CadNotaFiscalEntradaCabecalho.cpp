// The incoming invoice's header: the duplicate number of a supplier, the
// inactive supplier and its name, the entry date after the issue date, the
// operation's label and purpose, and the panel locked by an installment
// no longer open.
#include <functional>
#include <memory>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ParcelasTitulo.h"
#include "forms/comum/EventosTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/compras/CadNotaFiscalEntrada.h"
#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/Interacao.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/faturamento/CabecalhoNotaSaida.h"
#include "regras/faturamento/NotaFiscalSaida.h"

namespace {

// Wires the invoice header's field events to checks and to the recalculations that a changed
// header value calls for. Fields with follow-up work keep their value on entry; the exit handler
// compares it with the dataset's, so passing through a field without a change recalculates
// nothing. A refusal shows its message and holds the focus, while an accepted change goes on to
// the form's items, totals and payable title, in that order. The checks and the writes that follow
// them run only while the invoice is being edited and the focus is not moving to the toolbar. The
// helper owns no data: it works on the form's datasets through a reference.
class TCabecalhoEntrada {
public:
  explicit TCabecalhoEntrada(TCadNotaFiscalEntrada& Nota) : T(Nota) {}

  void Liga() {
    Entra("DBEDCodigoNota", [this] { NumeroAoEntrar = Campo("CODIGONOTA").AsInteger(); });
    // A duplicate number stops here, so the title's document is not renamed to a number just
    // refused.
    Ao("DBEDCodigoNota", [this] {
      if (!NotaJaLancada()) SaiNumero();
    });
    Ao("DBEDSerieNota", [this] { NotaJaLancada(); });
    Entra("DbLCBFornecedores", [this] { FornecedorAoEntrar = Campo("FK_ENTIDADES").AsInteger(); });
    Ao("DbLCBFornecedores", [this] { SaiFornecedor(); });
    Ao("DBEDDataLancamento", [this] { ConfereEntrada(); });
    Entra("DBEDDataEmissao", [this] { EmissaoAoEntrar = Campo("DATAEMISSAO").AsDateTime(); });
    Ao("DBEDDataEmissao", [this] { SaiEmissao(); });
    Ao("DBEDChaveNFe", [this] { ConfereChave(); });
    Entra("DbLCBOpNotaFiscal", [this] { OperacaoAoEntrar = Campo("FK_OPNOTAFISCAL").AsInteger(); });
    Ao("DbLCBOpNotaFiscal", [this] { SaiOperacao(); });
    CriaMensagemPadrao();
    LigaAdicionais();
    // A memo holding only blanks counts as emptied, and the list of appended messages then starts
    // again.
    Ao("DBMMensagem", [this] {
      if (Utf8::Apara(Campo("MENSAGEM").AsString()).empty()) T.MensagensIncluidas.clear();
    });
    if (auto* Fornecedor = Lookup("DbLCBFornecedores")) {
      Fornecedor->Params.ParamByName("sClienteFornecedor").Value = TValor::Texto("");
      // The filter is read each time just before the select, so the list follows the operation
      // chosen at that moment and not the one present when the form was wired.
      Fornecedor->OnBeforeAtivaSelect = [this, Fornecedor](TComponent*) {
        Fornecedor->Params.ParamByName("sClienteFornecedor").Value =
            TValor::Texto(T.ColunaOperacao("SOLICITACLIENTEFORNECEDOR"));
      };
    }
  }

private:
  TField& Campo(const char* Nome) { return T.DataSet().FieldByName(Nome); }
  TKvDbLookupComboBox* Lookup(const char* Nome) { return dynamic_cast<TKvDbLookupComboBox*>(T.FindComponent(Nome)); }
  // A lookup takes part through its inner edit, the control that receives the focus. A name not
  // found gives null, and Ao and Entra then attach nothing.
  TWinControl* Alvo(const char* Nome) {
    auto* C = dynamic_cast<TWinControl*>(T.FindComponent(Nome));
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) C = L->Edit();
    return C;
  }
  void Ao(const char* Nome, std::function<void()> Saida) {
    if (TWinControl* C = Alvo(Nome)) EncadeiaEvento(C->OnExit, std::move(Saida));
  }
  void Entra(const char* Nome, std::function<void()> Entrada) {
    if (TWinControl* C = Alvo(Nome)) EncadeiaEvento(C->OnEnter, std::move(Entrada));
  }
  // Goes back to the first row before each delete, so the cursor's place does not matter and the
  // loop ends when no row is left. A closed dataset is left as it is.
  static void ApagaLinhas(TKvClientDataSet& D) {
    if (!D.Active()) return;
    while (!D.IsEmpty()) {
      D.First();
      D.Delete();
    }
  }

  // The title takes the new issue date, its installments' dates move by as
  // many days and its apportionment lines of the old date take the new one.
  void SaiEmissao() {
    const TDateTime Anterior = EmissaoAoEntrar;
    if (!Editando() || Campo("DATAEMISSAO").IsNull() || Campo("DATAEMISSAO").AsDateTime() == Anterior) return;
    // The new date becomes the reference at once, even without a title, so a further exit with the
    // same date does not move the installments again.
    EmissaoAoEntrar = Campo("DATAEMISSAO").AsDateTime();
    TKvClientDataSet& Titulo = T.cdsTitulosPagar;
    // Zero means there was no issue date on entry: no distance in days can be taken from it, so
    // the title's dates are left alone.
    if (Anterior == 0 || !Titulo.Active() || Titulo.IsEmpty()) return;
    Titulo.Edit();
    Titulo.FieldByName("DATALANCAMENTO").SetAsDateTime(EmissaoAoEntrar);
    Titulo.FieldByName("DATAEMISSAO").SetAsDateTime(EmissaoAoEntrar);
    Titulo.Post();
    // The difference of two dates is in days and may be negative: from the 10th to the 15th the
    // due dates move by 5, and back again by -5. The cast drops a fraction of a day.
    DeslocaVencimentosParcelas(T.cdsParcelasPagar, static_cast<int>(EmissaoAoEntrar - Anterior));
    T.Apropriacoes.AtualizaData(Anterior, EmissaoAoEntrar);
  }

  // Model 55 asks for the key; a key typed must fit the supplier, number,
  // series, model and issue date.
  void ConfereChave() {
    if (!Editando()) return;
    std::string Chave;
    // Only the digits count, so a key typed or pasted with blanks or dots is checked like a plain
    // one.
    for (char C : Campo("CHAVENFE").AsString())
      if (C >= '0' && C <= '9') Chave += C;
    if (Chave.empty()) {
      // Without a key only model 55 is refused; the other models leave the field freely.
      if (Utf8::Apara(Campo("MODELONOTAFISCAL").AsString()) == "55") Recusa("Campo de preenchimento obrigatório.");
      return;
    }
    const int Fornecedor = Campo("FK_ENTIDADES").AsInteger();
    const auto Texto = [](const TValor& V) { return V.Tipo() == TTipoValor::Texto ? V.ComoTexto() : std::string(); };
    std::string Uf;
    // The state comes in three steps: the supplier's address of type 2, that address's state key,
    // then the state's abbreviation. Where a step finds nothing, Uf stays empty and is passed on
    // so.
    if (const int Endereco = PkDaLinha("ENTIDADESENDERECOS", {{"FK_ENTIDADES", TValor::Inteiro32(Fornecedor)},
                                                              {"FK_TIPOENDERECOS", TValor::Inteiro32(2)}}))
      if (const TValor Estado = ValorCampoPorPk("ENTIDADESENDERECOS", "FK_ESTADOS", Endereco); Estado.EhInteiro())
        Uf = Texto(ValorCampoPorPk("ESTADOS", "SIGLAESTADOS", static_cast<int>(Estado.ComoInteiro())));
    const std::string Cnpj = Fornecedor ? Texto(ValorCampoPorPk("ENTIDADES", "CNPJ", Fornecedor)) : std::string();
    // Model and series are text in the invoice but numbers in the check: "001" gives 1, while an
    // empty text or one with a letter, such as "A1", gives 0.
    const auto Inteiro = [](const std::string& V) {
      const std::string A = Utf8::Apara(V);
      return !A.empty() && A.find_first_not_of("0123456789") == std::string::npos ? std::stoi(A) : 0;
    };
    if (!ValidaChaveNFe(Chave, Uf, Cnpj, Campo("DATAEMISSAO").AsDateTime(), Inteiro(Campo("MODELONOTAFISCAL").AsString()),
                        Inteiro(Campo("SERIENOTA").AsString()), Campo("CODIGONOTA").AsInteger()))
      T.MantemFoco();
  }

  // The standard message picker beside the memo: the message chosen is
  // appended after a line break and the picker emptied.
  void CriaMensagemPadrao() {
    TWinControl* Memo = T.ControleDoCampo("MENSAGEM");
    if (!Memo || !Memo->Parent()) return;
    TWinControl* Pagina = Memo->Parent();
    // The picker's row is placed from the memo's own position: a memo at top 100 with height 60
    // puts it at 168.
    const int Esquerda = Memo->Left(), Topo = Memo->Top() + Memo->Height() + 8;
    auto* Rotulo = new TLabel(&T);
    Rotulo->SetParent(Pagina);
    Rotulo->SetCaption("Mensagem Padrão");
    Rotulo->SetBounds(Esquerda, Topo + 3, 110, 13);
    auto* Picker = new TKvDbLookupComboBox(&T);
    Picker->SetName("DbLCBObservacao");
    Picker->SetParent(Pagina);
    Picker->SetBounds(Esquerda + 114, Topo, 70, 24);
    ConfiguraLookup(*Picker, ProcuraLookup("MensagemNotaFiscal"));
    auto* Descricao = new TEdit(&T);
    Descricao->SetName("EdBObservacao");
    Descricao->SetParent(Pagina);
    Descricao->SetReadOnly(true);
    Descricao->SetTabStop(false);
    Descricao->SetBounds(Esquerda + 190, Topo, 200, 21);
    Picker->AtribuiEditAssociado(Descricao);
    Rotulo->SetFocusControl(Picker);
    const auto Escolhe = [this, Picker](TComponent*) {
      const int Chave = ChaveEscolhida(*Picker);
      if (Chave == 0) return;
      // Emptied before the message is appended: closing the list and leaving the edit both run
      // this handler, and the second run must find no key or the message would go in twice.
      Picker->AtribuiText("");
      IncluiMensagem(Chave);
    };
    EncadeiaEvento(Picker->Edit()->OnExit, [Escolhe] { Escolhe(nullptr); });
    Picker->OnCloseUp = Escolhe;
  }
  void IncluiMensagem(int Chave) {
    // Outside edit mode, or when the key has no text description, nothing is appended and the key
    // is not listed.
    const TValor Descricao = ValorCampoPorPk("MENSAGEMPADRAO", "DESCRICAO", Chave);
    if (!T.DataSet().EmEdicao() || Descricao.EhNulo() || Descricao.Tipo() != TTipoValor::Texto) return;
    Campo("MENSAGEM").SetAsString(RegrasCabecalhoNota::AcrescentaLinha(Campo("MENSAGEM").AsString(), Descricao.ComoTexto()));
    // The key is kept as text, once per append, so a message chosen twice appears twice.
    T.MensagensIncluidas.push_back(std::to_string(Chave));
  }

  // Between a return (or processing return) and any other kind, an invoice
  // with items asks first: "Não" puts the operation back, "Sim" empties the
  // items, the titles and the supplier.
  void SaiOperacao() {
    const int Nova = Campo("FK_OPNOTAFISCAL").AsInteger();
    // The question comes up only for a real change from one operation to another with items
    // present. A first operation (0 on entry), or a change between two returns or two non-returns,
    // goes straight on.
    if (Editando() && Nova != OperacaoAoEntrar && OperacaoAoEntrar != 0 && T.cdsItensNota().Active() &&
        !T.cdsItensNota().IsEmpty() && T.OperacaoDevolucao(Nova) != T.OperacaoDevolucao(OperacaoAoEntrar)) {
      if (Mensagem("Deseja realmente alterar o Tipo de Nota ?", 3) != ResultadoModal::Sim) {
        // The old operation is put back before anything was deleted or recalculated, so "Não"
        // leaves the invoice as it was.
        Campo("FK_OPNOTAFISCAL").SetAsInteger(OperacaoAoEntrar);
        T.MantemFoco();
        return;
      }
      ApagaLinhas(T.cdsItensNota());
      ApagaLinhas(T.cdsTitulosPagar);
      Campo("FK_ENTIDADES").Clear();
      Campo("NOME").Clear();
    }
    // Taken before OperacaoAoEntrar is overwritten, since afterwards the two would always be
    // equal. AplicaOperacao runs in both cases; the recalculation only after a change.
    const bool Mudou = Nova != OperacaoAoEntrar && Editando();
    OperacaoAoEntrar = Nova;
    T.AplicaOperacao();
    if (!Mudou) return;
    // The order matters: the items take their product data under the new operation, the totals are
    // summed from them, and the title is adjusted to those totals. The zero value makes the
    // title's own total the basis for rescaling.
    T.RecalculaItensDoProduto();
    T.CalculaTotaisNota(false);
    T.GeraTituloPagar(false, TDecimal());
    // Comes last because the selection, when answered, makes the items and titles again from the
    // outgoing invoices.
    if (T.OperacaoDevolucao(Nova)) T.SelecionaItensNFSaida();
  }

  // The title's document is the number's, and its installments' follow.
  void SaiNumero() {
    const int Numero = Campo("CODIGONOTA").AsInteger();
    if (!Editando() || Numero == NumeroAoEntrar) return;
    NumeroAoEntrar = Numero;
    TKvClientDataSet& Titulo = T.cdsTitulosPagar;
    if (!Titulo.Active() || Titulo.IsEmpty()) return;
    // Read before the title is changed: the installments are updated from the old document to the
    // new one and need both.
    const std::string Anterior = Titulo.FieldByName("DOCUMENTO").AsString();
    const std::string Novo =
        RegrasNotaSaida::DocumentoTitulo(Numero, CampoConfiguracaoLoja("TamanhoNumeroTitulo").AsInteger());
    if (Anterior == Novo) return;
    Titulo.Edit();
    Titulo.FieldByName("DOCUMENTO").SetAsString(Novo);
    Titulo.Post();
    AtualizaDocumentoParcelas(T.cdsParcelasPagar, Anterior, Novo);
  }

  // The supplier's registration is the customers' for an operation that
  // brings goods back (not of kind "E", or a return); the carriers' opens
  // on none.
  void LigaAdicionais() {
    if (auto* Fornecedor = Lookup("DbLCBFornecedores"))
      Fornecedor->OnClickBtnAdicional = [this](TComponent*, int& Chave) {
        // Evaluated at the click, so the registration opened matches the operation then chosen.
        // Its answer goes into Chave, the key handed back to the lookup.
        const bool Cliente = T.ColunaOperacao("TIPO") != "E" || T.ColunaOperacao("FK_FINALIDADEEMISSAONF") == "4";
        Chave = AbreRotinaNomeada(Cliente ? "AbreCadClientes" : "AbreCadFornecedores", &T,
                                  T.DataSet().Active() ? Campo("FK_ENTIDADES").AsInteger() : 0);
      };
    if (auto* Transportadora = Lookup("DbLCBTransportadora"))
      Transportadora->OnClickBtnAdicional = [this](TComponent*, int& Chave) {
        Chave = AbreRotinaNomeada("AbreCadTransportadoras", &T, 0);
      };
  }
  // Leaving for the toolbar (a save, a cancel) checks nothing.
  bool Editando() {
    // The destination is the control about to receive the focus. Only a direct child of the
    // toolbar counts as leaving for it; with no destination known, the checks run as usual.
    const TWinControl* Destino = T.ControleEntrando();
    return T.DataSet().EmEdicao() && !(Destino && Destino->Parent() == &T.Barra());
  }
  // The refused value stays in the field for the user to correct; only the focus is held.
  void Recusa(const std::string& Texto) {
    Mensagem(Texto, 1);
    T.MantemFoco();
  }

  // Another invoice of the company with the number, series and supplier.
  bool NotaJaLancada() {
    // Shows the refusal itself, so on true the caller has only to stop.
    if (!Editando()) return false;
    const std::string Numero = Campo("CODIGONOTA").AsString();
    const int Fornecedor = Campo("FK_ENTIDADES").AsInteger();
    // Number, series and supplier can be filled in any order and each one's exit calls this. While
    // the number or the supplier is missing there is nothing to compare, and the exit of the field
    // filled later makes the check.
    if (Numero.empty() || Campo("CODIGONOTA").AsInteger() == 0 || Fornecedor == 0) return false;
    // The invoice's own PK is left out, so an existing invoice being edited is not taken for its
    // own duplicate. The series is trimmed, so " 1" is looked up as "1".
    const TCondicaoCodigo Condicao{
        .PkDiferente = Campo("PK").AsInteger(),
        .Escopo = TEscopoLinha::Empresa,
        .Iguais = {{"SERIENOTA", TValor::Texto(Utf8::Apara(Campo("SERIENOTA").AsString()))},
                   {"FK_ENTIDADES", TValor::Inteiro32(Fornecedor)}}};
    if (!ExisteCodigo("NOTAFISCALENTRADA", "CODIGONOTA", Numero, Condicao, "", nullptr, false)) return false;
    Recusa("Nota já lançada.");
    return true;
  }

  // The refusals come first, an inactive supplier (situation 2) and then a duplicate invoice, so
  // neither the name nor the items change for a supplier not accepted.
  void SaiFornecedor() {
    const int Chave = Campo("FK_ENTIDADES").AsInteger();
    if (!Editando() || Chave == 0) return;
    if (const TValor Situacao = ValorCampoPorPk("ENTIDADES", "FK_SITUACAO", Chave);
        !Situacao.EhNulo() && Situacao.ComoInteiro() == 2)
      return Recusa("Fornecedor Inativo.");
    if (NotaJaLancada()) return;
    const TValor Nome = ValorCampoPorPk("ENTIDADES", "NOME", Chave);
    // Written only when it differs, a null name counting as empty. This stands before the
    // unchanged-supplier return, so the name is brought up to date even when the supplier stays
    // the same.
    if (Campo("NOME").AsString() != (Nome.EhNulo() ? std::string() : Nome.ComoTexto())) Campo("NOME").SetValue(Nome);
    if (Chave == FornecedorAoEntrar) return;
    // The items' purchase data, the totals and the title are the new supplier's:
    // a title being edited takes its default condition, rebuilt.
    FornecedorAoEntrar = Chave;
    T.RecalculaItensDoProduto();
    T.CalculaTotaisNota(false);
    TKvClientDataSet& Titulo = T.cdsTitulosPagar;
    bool Regera = false;
    // A missing or zero default condition, or one the title already has, leaves Regera false: the
    // installments are then only adjusted to the new total, not rebuilt.
    if (Titulo.Active() && Titulo.EmEdicao())
      if (const TValor Padrao = ValorCampoPorPk("ENTIDADES", "FK_CONDICAOPAGAMENTO", Chave);
          Padrao.EhInteiro() && Padrao.ComoInteiro() != 0 &&
          Padrao.ComoInteiro() != Titulo.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger()) {
        Titulo.FieldByName("FK_CONDICAOPAGAMENTO").SetAsInteger(static_cast<int>(Padrao.ComoInteiro()));
        Regera = true;
      }
    T.GeraTituloPagar(Regera, TDecimal());
  }

  // Compares only when both dates are filled. An entry on the 10th for an issue on the 10th
  // passes; one on the 9th is refused.
  void ConfereEntrada() {
    if (!Editando() || Campo("DATALANCAMENTO").IsNull() || Campo("DATAEMISSAO").IsNull()) return;
    if (Campo("DATALANCAMENTO").AsDateTime() < Campo("DATAEMISSAO").AsDateTime())
      Recusa("A Data de Entrada da nota deve ser maior que a Data de Emissão.");
  }

  TCadNotaFiscalEntrada& T;
  int OperacaoAoEntrar = 0, NumeroAoEntrar = 0, FornecedorAoEntrar = 0;
  TDateTime EmissaoAoEntrar = 0;
};

}  // namespace

// The handlers hold a bare pointer to the helper, which would be freed at the end of this method.
// The empty handler is there for its captured copy of the shared pointer; without it the events
// would call into a destroyed object.
void TCadNotaFiscalEntrada::LigaCabecalho() {
  auto Cabecalho = std::make_shared<TCabecalhoEntrada>(*this);
  Cabecalho->Liga();
  // The header's handlers live as long as the form's events hold them.
  EncadeiaEvento(Barra().OnAfterModoConsulta, [Cabecalho] {});
}

// The label is set while browsing too, since it only shows what the operation means. The steps
// after the edit-mode test write to the datasets and so run only while editing.
void TCadNotaFiscalEntrada::AplicaOperacao() {
  if (!DataSet().Active() || DataSet().IsEmpty()) return;
  const std::string Finalidade = ColunaOperacao("FK_FINALIDADEEMISSAONF");
  const bool Cliente = Finalidade == "4" || ColunaOperacao("ENTRADAPARAORCAMENTO") == "S" ||
                       ColunaOperacao("ENTRADAASSISTTECNICA") == "S" || ColunaOperacao("OPERACAOBENEFICIAMENTO") == "S";
  // The label is found as the sibling whose focus control is the supplier's control, so it needs
  // no name of its own but must keep that link.
  if (TWinControl* Parte = ControleDoCampo("FK_ENTIDADES"); Parte && Parte->Parent())
    for (TControl* C : Parte->Parent()->Controls())
      if (auto* L = dynamic_cast<TLabel*>(C); L && L->FocusControl() == Parte) L->SetCaption(Cliente ? "Cliente" : "Fornecedor");
  if (!DataSet().EmEdicao()) return;
  // An operation without a financial title takes the invoice's away.
  if (ColunaOperacao("GERAFINANCEIRO") != "S" && cdsTitulosPagar.Active())
    while (!cdsTitulosPagar.IsEmpty()) {
      cdsTitulosPagar.First();
      cdsTitulosPagar.Delete();
    }
  const bool Terceiros = ColunaOperacao("CONTROLAESTOQUETERCEIROS") == "S";
  HabilitaEdicao(ControleDoCampo("FK_ENTIDADESESTOQUETERC"), Terceiros);
  // A held-stock customer left from an earlier operation is removed when the new one does not
  // control third-party stock. The null test avoids writing to a field already empty.
  if (!Terceiros && !DataSet().FieldByName("FK_ENTIDADESESTOQUETERC").IsNull())
    DataSet().FieldByName("FK_ENTIDADESESTOQUETERC").Clear();
  // An operation without a purpose keeps the invoice's, and an equal one is not written again.
  if (!Finalidade.empty() && DataSet().FieldByName("FK_FINALIDADEEMISSAONF").AsString() != Finalidade)
    DataSet().FieldByName("FK_FINALIDADEEMISSAONF").SetAsString(Finalidade);
}

void TCadNotaFiscalEntrada::TravaPainel(bool Travado) {
  // The controls are looked up by field name, and a field without a control on the screen is
  // passed over.
  for (const char* Campo : {"CODIGONOTA", "DATAEMISSAO", "FK_OPNOTAFISCAL", "FK_ENTIDADES", "FK_TIPOCALCULOICMS",
                            "FK_CENTROCUSTO", "FK_ENTIDADESESTOQUETERC", "PEDIDOFORNECEDOR", "FRETESEGURODESPACESSBASEIPI",
                            "SUBSTTRIBPORTOTAIS", "FK_TIPOFRETE", "FK_ENTIDADETRANSPORTADORA", "MENSAGEM"})
    if (TWinControl* C = ControleDoCampo(Campo)) {
      C->SetEnabled(!Travado);
      // The lookups follow their dataset's state: read only as well.
      if (dynamic_cast<TKvDbLookupComboBox*>(C)) HabilitaEdicao(C, !Travado);
    }
  // The message picker belongs to no invoice field, so the list above cannot reach it. Left
  // enabled, it could still append to the locked memo.
  if (auto* Picker = dynamic_cast<TWinControl*>(FindComponent("DbLCBObservacao"))) Picker->SetEnabled(!Travado);
}
