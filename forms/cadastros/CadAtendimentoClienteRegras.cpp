/*
 * Runs the customer service screen around one refresh, Mostra, which locks or frees the return
 * fields and refills the tree of linked records. Liga comes first: it narrows the two lookups to
 * the row's customer, builds the tree and links it to the nested rows. The tree is held by the
 * form and found again by name, so the functions share no global state. Edits of the return kind
 * or the contact adjust the row itself.
 */
#include "forms/cadastros/CadAtendimentoClienteRegras.h"

#include <cmath>
#include <map>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesData.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/vendas/CadOrcamento.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "platform/base/DataHora.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/TreeView.h"

namespace RegrasAtendimento {

namespace {

// The tree of the linked records under the record's fields, with the nested
// rows it is filled from.
class TArvoreAtendimentos : public TTreeView {
  KV_CLASSE
public:
  using TTreeView::TTreeView;
  TKvClientDataSet Vinculados;
  // Maps a record's key to its node, both to find the parent while filling and to locate the
  // current record. The nodes belong to the tree's items, so the map must be emptied whenever
  // those are.
  std::map<int, TTreeNode*> Nos;
};

}  // namespace
}  // namespace RegrasAtendimento

KV_DEFINE_CLASSE(RegrasAtendimento::TArvoreAtendimentos, TTreeView, )

namespace RegrasAtendimento {

namespace {

bool Editando(const TClientDataSet& D) {
  return D.State() == TDataSetState::dsInsert || D.State() == TDataSetState::dsEdit;
}

// Null becomes 0, which the callers treat as having no key.
int Chave(const TField& F) { return F.IsNull() ? 0 : F.AsInteger(); }

TArvoreAtendimentos* Arvore(TTelaGenerica& Tela) {
  // Gives null until Liga has created the tree, so callers test the result.
  return dynamic_cast<TArvoreAtendimentos*>(Tela.FindComponent("TVAtendimentos"));
}

TKvDbLookupComboBox* Combo(TTelaGenerica& Tela, const std::string& Campo) {
  return dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo(Campo));
}

bool SemRetorno(const TClientDataSet& D) {
  const int Pk = Chave(D.FieldByName("FK_TIPORETORNOATENDIMENTO"));
  // The row holds the kind's key, not its code, so the code is looked up first. A key of 7 whose
  // CODIGO is 1 gives true; no kind gives false without a lookup.
  return Pk != 0 && ValorParaTexto(ValorCampoPorPk("TIPORETORNOATENDIMENTO", "CODIGO", Pk)) == "1";
}

void TravaRetorno(TTelaGenerica& Tela) {
  const bool Trava = SemRetorno(Tela.DataSet());
  for (const char* Campo : {"DataRetorno", "HoraRetorno"})
    if (TWinControl* C = Tela.ControleDoCampo(Campo)) C->SetEnabled(!Trava);
}

void PreencheArvore(TTelaGenerica& Tela) {
  TArvoreAtendimentos* A = Arvore(Tela);
  if (!A) return;
  A->Items().Clear();
  A->Nos.clear();
  TKvClientDataSet& V = A->Vinculados;
  if (!V.Active() || Tela.DataSet().IsEmpty()) return;
  // Each record under the one it follows; the first of the chain at the top.
  std::vector<std::tuple<int, int, std::string>> Linhas;
  for (V.First(); !V.Eof(); V.Next())
    Linhas.emplace_back(V.FieldByName("IPK").AsInteger(), Chave(V.FieldByName("IFK_ATENDIMENTOCLIENTE")),
                        V.FieldByName("ICODIGO").AsString() + " - " +
                            (V.FieldByName("DDATA").IsNull() ? std::string()
                                                             : FormatDateTime("dd/mm/yyyy", V.FieldByName("DDATA").AsDateTime())) +
                            " - " + V.FieldByName("SDESCRICAO").AsString());
  // A parent is found only if its row came earlier. Rows (10, 0) and (12, 10) put 12 under 10; a
  // row whose predecessor is not yet in the map goes to the top level.
  for (const auto& [Pk, Anterior, Texto] : Linhas) {
    const auto Pai = A->Nos.find(Anterior);
    A->Nos[Pk] = A->Items().AddChildObject(Pai == A->Nos.end() ? nullptr : Pai->second, Texto, Pk);
  }
  A->FullExpand();
}

}  // namespace

void Liga(TTelaGenerica& Tela) {
  TClientDataSet& D = Tela.DataSet();
  auto PorCliente = [&Tela, &D](const std::string& Campo) {
    TKvDbLookupComboBox* C = Combo(Tela, Campo);
    // The handler already set is kept and run first, so replacing it loses none of its work.
    const auto Anterior = C->OnBeforeAtivaSelect;
    C->OnBeforeAtivaSelect = [&D, C, Anterior](TComponent* Sender) {
      if (Anterior) Anterior(Sender);
      const TField* Entidade = D.FindField("FK_ENTIDADES");
      const TField* Pk = D.FindField("PK");
      // Filled just before each select, so a customer changed in the row takes effect; with no
      // customer the key sent is 0.
      C->Params.ParamByName("FK_ENTIDADES").Value = TValor::Inteiro32(Entidade ? Chave(*Entidade) : 0);
      if (C->Params.FindParam("PK")) C->Params.ParamByName("PK").Value = TValor::Inteiro32(Pk ? Chave(*Pk) : 0);
    };
  };
  PorCliente("FK_EntidadesContato");
  PorCliente("FK_AtendimentoCliente");
  // The customer's contacts are kept in its registration; a contact gone
  // from it leaves the record.
  TKvDbLookupComboBox* Contato = Combo(Tela, "FK_EntidadesContato");
  Contato->AtribuiBotaoAdicional(true);
  Contato->OnClickBtnAdicional = [&Tela, &D](TComponent*, int& Retorno) {
    AbreRotinaNomeada("AbreCadClientes", &Tela, Chave(D.FieldByName("FK_ENTIDADES")));
    Retorno = Chave(D.FieldByName("FK_ENTIDADESCONTATO"));
    if (Retorno != 0 && ValorCampoPorPk("ENTIDADESCONTATO", "FK_ENTIDADES", Retorno).EhNulo()) Retorno = 0;
    if (Retorno == 0 && Editando(D)) D.FieldByName("FK_ENTIDADESCONTATO").Clear();
  };

  // The form owns the tree as its component, so nothing here deletes it. The name given next is
  // the one Arvore searches for.
  auto* A = new TArvoreAtendimentos(&Tela);
  A->SetName("TVAtendimentos");
  A->SetParent(&Tela.PanelDados());
  // The panel's height is read before the form grows, which puts the tree right below the existing
  // fields. Its 120 of height plus a margin of 8 make the 128 added next.
  A->SetBounds(8, Tela.PanelDados().Height(), 560, 120);
  Tela.SetClientHeight(Tela.ClientHeight() + 128);
  Tela.AlinhaControles();
  A->Vinculados.SetDataSetField(&D.FieldByName("QAtendimentosVinculados"));
  Mostra(Tela);
}

void NovoAtendimento(TTelaGenerica& Tela) {
  TClientDataSet& D = Tela.DataSet();
  D.FieldByName("DATA").SetValue(TValor::Data(Date()));
  // The fraction of a date-time is the time of day: 45000.75 less 45000 leaves 0.75, which is
  // 18:00.
  D.FieldByName("HORAINICIO").SetValue(TValor::Hora(Now() - std::floor(Now())));
  if (KvAmbiente().iPkUsuario != 0) D.FieldByName("FK_USUARIOS").SetAsInteger(KvAmbiente().iPkUsuario);
  // Looks for the kind with code 1, the same one the function SemRetorno tests for. A result of 0
  // leaves the field unset.
  if (const int SemRetorno = PkDaLinha("TIPORETORNOATENDIMENTO", {{"CODIGO", TValor::Inteiro32(1)}}))
    D.FieldByName("FK_TIPORETORNOATENDIMENTO").SetAsInteger(SemRetorno);
  Mostra(Tela);
}

void Mostra(TTelaGenerica& Tela) {
  TravaRetorno(Tela);
  const bool Navegando = !Editando(Tela.DataSet());
  if (TArvoreAtendimentos* A = Arvore(Tela)) {
    A->SetEnabled(Navegando);
    // During an edit the tree is disabled and keeps the nodes of its last filling.
    if (Navegando) PreencheArvore(Tela);
  }
}

void TipoRetorno(TTelaGenerica& Tela) {
  TClientDataSet& D = Tela.DataSet();
  if (!Editando(D)) return;
  // The values are cleared here because the user can't empty them once the fields are locked.
  if (SemRetorno(D)) {
    D.FieldByName("DATARETORNO").Clear();
    D.FieldByName("HORARETORNO").Clear();
  }
  TravaRetorno(Tela);
}

void CopiaContato(TTelaGenerica& Tela) {
  TClientDataSet& D = Tela.DataSet();
  const int Contato = Chave(D.FieldByName("FK_ENTIDADESCONTATO"));
  // A contact name already in the row wins; only a blank one is filled.
  if (!Editando(D) || Contato == 0 || !Utf8::Apara(D.FieldByName("CONTATO").AsString()).empty()) return;
  D.FieldByName("CONTATO").SetValue(ValorCampoPorPk("ENTIDADESCONTATO", "NOME", Contato));
}

void ConfereHora(TTelaGenerica& Tela, const std::string& Campo) {
  auto* Edit = dynamic_cast<TCustomEdit*>(Tela.ControleDoCampo(Campo));
  if (!Edit || !Editando(Tela.DataSet()) || EhHoraValida(Edit->Text(), true)) return;
  Mensagem("Hora inválida.", 1);
  Tela.MantemFoco();
}

void Orcamento(TTelaGenerica& Tela) {
  // The customer is the second argument here but the third in Pedido.
  AbreTelaOrcamento(&Tela, Chave(Tela.DataSet().FieldByName("FK_ENTIDADES")), 0);
}

void Pedido(TTelaGenerica& Tela) { AbreTelaPedidoVenda(&Tela, 0, Chave(Tela.DataSet().FieldByName("FK_ENTIDADES"))); }

void SelecionaNaArvore(TTelaGenerica& Tela) {
  TArvoreAtendimentos* A = Arvore(Tela);
  if (!A || Tela.DataSet().IsEmpty()) return;
  // A record without a node leaves the selection as it was.
  if (const auto No = A->Nos.find(Tela.DataSet().Pk()); No != A->Nos.end()) A->SetSelected(No->second);
}

}  // namespace RegrasAtendimento
