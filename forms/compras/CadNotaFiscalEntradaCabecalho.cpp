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
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Rotinas.h"
#include "forms/compras/CadNotaFiscalEntrada.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"

namespace {

void EncadeiaSaida(TNotifyEvent& Evento, std::function<void()> Acao) {
  Evento = [Anterior = Evento, Acao = std::move(Acao)](TComponent* Sender) {
    if (Anterior) Anterior(Sender);
    Acao();
  };
}

class TCabecalhoEntrada {
public:
  explicit TCabecalhoEntrada(TCadNotaFiscalEntrada& Nota) : T(Nota) {}

  void Liga() {
    for (const char* Nome : {"DBEDCodigoNota", "DBEDSerieNota"}) Ao(Nome, [this] { NotaJaLancada(); });
    Ao("DbLCBFornecedores", [this] { SaiFornecedor(); });
    Ao("DBEDDataLancamento", [this] { ConfereEntrada(); });
    Ao("DbLCBOpNotaFiscal", [this] { T.AplicaOperacao(); });
    if (auto* Fornecedor = Lookup("DbLCBFornecedores")) {
      Fornecedor->Params.ParamByName("sClienteFornecedor").Value = TValor::Texto("");
      Fornecedor->OnBeforeAtivaSelect = [this, Fornecedor](TComponent*) {
        Fornecedor->Params.ParamByName("sClienteFornecedor").Value =
            TValor::Texto(T.ColunaOperacao("SOLICITACLIENTEFORNECEDOR"));
      };
    }
  }

private:
  TField& Campo(const char* Nome) { return T.DataSet().FieldByName(Nome); }
  TKvDbLookupComboBox* Lookup(const char* Nome) { return dynamic_cast<TKvDbLookupComboBox*>(T.FindComponent(Nome)); }
  void Ao(const char* Nome, std::function<void()> Saida) {
    auto* C = dynamic_cast<TWinControl*>(T.FindComponent(Nome));
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) C = L->Edit();
    if (C) EncadeiaSaida(C->OnExit, std::move(Saida));
  }
  // Leaving for the toolbar (a save, a cancel) checks nothing.
  bool Editando() {
    const TWinControl* Destino = T.ControleEntrando();
    return T.DataSet().EmEdicao() && !(Destino && Destino->Parent() == &T.Barra());
  }
  void Recusa(const std::string& Texto) {
    Mensagem(Texto, 1);
    T.MantemFoco();
  }

  // Another invoice of the company with the number, series and supplier.
  bool NotaJaLancada() {
    if (!Editando()) return false;
    const std::string Numero = Campo("CODIGONOTA").AsString();
    const int Fornecedor = Campo("FK_ENTIDADES").AsInteger();
    if (Numero.empty() || Campo("CODIGONOTA").AsInteger() == 0 || Fornecedor == 0) return false;
    const TCondicaoCodigo Condicao{
        .PkDiferente = Campo("PK").AsInteger(),
        .Escopo = TEscopoLinha::Empresa,
        .Iguais = {{"SERIENOTA", TValor::Texto(Utf8::Apara(Campo("SERIENOTA").AsString()))},
                   {"FK_ENTIDADES", TValor::Inteiro32(Fornecedor)}}};
    if (!ExisteCodigo("NOTAFISCALENTRADA", "CODIGONOTA", Numero, Condicao, "", nullptr, false)) return false;
    Recusa("Nota já lançada.");
    return true;
  }

  void SaiFornecedor() {
    const int Chave = Campo("FK_ENTIDADES").AsInteger();
    if (!Editando() || Chave == 0) return;
    if (const TValor Situacao = ValorCampoPorPk("ENTIDADES", "FK_SITUACAO", Chave);
        !Situacao.EhNulo() && Situacao.ComoInteiro() == 2)
      return Recusa("Fornecedor Inativo.");
    if (NotaJaLancada()) return;
    const TValor Nome = ValorCampoPorPk("ENTIDADES", "NOME", Chave);
    if (Campo("NOME").AsString() != (Nome.EhNulo() ? std::string() : Nome.ComoTexto())) Campo("NOME").SetValue(Nome);
  }

  void ConfereEntrada() {
    if (!Editando() || Campo("DATALANCAMENTO").IsNull() || Campo("DATAEMISSAO").IsNull()) return;
    if (Campo("DATALANCAMENTO").AsDateTime() < Campo("DATAEMISSAO").AsDateTime())
      Recusa("A Data de Entrada da nota deve ser maior que a Data de Emissão.");
  }

  TCadNotaFiscalEntrada& T;
};

}  // namespace

void TCadNotaFiscalEntrada::LigaCabecalho() {
  auto Cabecalho = std::make_shared<TCabecalhoEntrada>(*this);
  Cabecalho->Liga();
  // The header's handlers live as long as the form's events hold them.
  EncadeiaSaida(Barra().OnAfterModoConsulta, [Cabecalho] {});
}

void TCadNotaFiscalEntrada::AplicaOperacao() {
  if (!DataSet().Active() || DataSet().IsEmpty()) return;
  const std::string Finalidade = ColunaOperacao("FK_FINALIDADEEMISSAONF");
  const bool Cliente = Finalidade == "4" || ColunaOperacao("ENTRADAPARAORCAMENTO") == "S" ||
                       ColunaOperacao("ENTRADAASSISTTECNICA") == "S" || ColunaOperacao("OPERACAOBENEFICIAMENTO") == "S";
  if (TWinControl* Parte = ControleDoCampo("FK_ENTIDADES"); Parte && Parte->Parent())
    for (TControl* C : Parte->Parent()->Controls())
      if (auto* L = dynamic_cast<TLabel*>(C); L && L->FocusControl() == Parte) L->SetCaption(Cliente ? "Cliente" : "Fornecedor");
  if (!DataSet().EmEdicao()) return;
  const bool Terceiros = ColunaOperacao("CONTROLAESTOQUETERCEIROS") == "S";
  HabilitaEdicao(ControleDoCampo("FK_ENTIDADESESTOQUETERC"), Terceiros);
  if (!Terceiros && !DataSet().FieldByName("FK_ENTIDADESESTOQUETERC").IsNull())
    DataSet().FieldByName("FK_ENTIDADESESTOQUETERC").Clear();
  if (!Finalidade.empty() && DataSet().FieldByName("FK_FINALIDADEEMISSAONF").AsString() != Finalidade)
    DataSet().FieldByName("FK_FINALIDADEEMISSAONF").SetAsString(Finalidade);
}

void TCadNotaFiscalEntrada::TravaPainel(bool Travado) {
  for (const char* Campo : {"CODIGONOTA", "DATAEMISSAO", "FK_OPNOTAFISCAL", "FK_ENTIDADES", "FK_TIPOCALCULOICMS",
                            "FK_CENTROCUSTO", "FK_ENTIDADESESTOQUETERC", "PEDIDOFORNECEDOR", "FRETESEGURODESPACESSBASEIPI",
                            "SUBSTTRIBPORTOTAIS", "FK_TIPOFRETE", "FK_ENTIDADETRANSPORTADORA", "MENSAGEM"})
    if (TWinControl* C = ControleDoCampo(Campo)) C->SetEnabled(!Travado);
}
