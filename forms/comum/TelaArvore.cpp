/*
 * Shows the records as a tree and ties it to the screen's toolbar both ways: choosing a node
 * locates its record, and saving or deleting rebuilds the tree. Monta reads the rows into memory,
 * groups them by parent and adds nodes from the top down, each holding its record's key. FMontando
 * keeps the selection changes of a rebuild from being taken for the user's.
 */
#include "forms/comum/TelaArvore.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/Escopo.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/TreeView.h"

namespace {

// A row copied out of the dataset, since a parent may be read after its children.
struct TLinhaDaArvore {
  int Chave;
  int Pai;
  std::string Texto;
  TColor Cor;
};

// Acao after what the event already does.
void DepoisDoEvento(TNotifyEvent& Evento, std::function<void()> Acao) {
  Evento = [Anterior = Evento, Acao = std::move(Acao)](TComponent* Sender) {
    if (Anterior) Anterior(Sender);
    Acao();
  };
}

}  // namespace

TArvoreTela::TArvoreTela(TTelaGenerica& Tela, const DefinicaoArvore& Definicao)
    : FTela(Tela), FDefinicao(Definicao), FArvore(CriaEm<TTreeView>(Tela, Tela, Definicao.Nome)) {
  FArvore->SetAlign(alLeft);
  FArvore->SetWidth(Definicao.Largura);
  FArvore->SetTabStop(true);
  Tela.SetClientWidth(Tela.ClientWidth() + Definicao.Largura);
  FArvore->OnChange = [this](TComponent*, TTreeNode* No) { Seleciona(No); };
  TKvToolBar& Barra = Tela.Barra();
  // Locked while editing, so that a click cannot ask for another record midway.
  DepoisDoEvento(Barra.OnAfterModoEdicao, [this] { FArvore->SetEnabled(false); });
  DepoisDoEvento(Barra.OnAfterModoConsulta, [this] { FArvore->SetEnabled(true); });
  for (TCustomButton* Botao : {Barra.BotaoGrava(), Barra.BotaoExclue()})
    if (Botao) DepoisDoEvento(Botao->OnAfterClick, [this] { Monta(); });
  if (TCustomButton* Grid = Barra.BotaoGrid()) DepoisDoEvento(Grid->OnAfterClick, [this] { Mostra(false); });
  if (TCustomButton* Edit = Barra.BotaoEdit()) DepoisDoEvento(Edit->OnAfterClick, [this] { Mostra(true); });
}

void TArvoreTela::Monta() {
  const DefinicaoTela& Tela = FTela.Definicao();
  // A dataset of its own leaves the screen's current record where it is.
  TKvClientDataSet Nos;
  Nos.RemoteServer = &FTela.Modulo();
  Nos.ProviderName = FDefinicao.Provedor.empty() ? Tela.Provedor : FDefinicao.Provedor;
  // The parameters must be fetched before the scope can fill them.
  Nos.FetchParams();
  AtribuiParamsEscopo(Nos.Params, Tela.Escopo);
  Nos.AbrePorTipoSelect(3, 0, false);
  std::vector<TLinhaDaArvore> Lidos;
  std::set<int> Chaves;
  for (Nos.First(); !Nos.Eof(); Nos.Next()) {
    Lidos.push_back({Nos.FieldByName("PK").AsInteger(), Nos.FieldByName(FDefinicao.CampoPai).AsInteger(),
                     Nos.FieldByName(FDefinicao.CampoTexto).AsString(),
                     FDefinicao.Cor ? FDefinicao.Cor(Nos) : clDefault});
    Chaves.insert(Lidos.back().Chave);
  }
  // A parent not read puts its children at the top.
  std::multimap<int, const TLinhaDaArvore*> PorPai;
  // Lidos is complete by now, so pointers into it stay valid. With keys 1 and 2 read, a row whose
  // parent is 7 is filed under 0, the top.
  for (const TLinhaDaArvore& L : Lidos) PorPai.emplace(Chaves.count(L.Pai) ? L.Pai : 0, &L);

  FMontando = true;
  FArvore->Items().Clear();
  std::function<void(TTreeNode*, int)> PoeFilhos = [&](TTreeNode* No, int Pai) {
    const auto [Inicio, Fim] = PorPai.equal_range(Pai);
    for (auto It = Inicio; It != Fim; ++It) {
      const TLinhaDaArvore& L = *It->second;
      // Key 0 stands for the top, so descending into such a row would list the top rows again
      // without end.
      if (L.Chave == 0) continue;
      TTreeNode* Filho = FArvore->Items().AddChildObject(No, L.Texto, L.Chave);
      if (L.Cor != clDefault) Filho->SetColor(L.Cor);
      PoeFilhos(Filho, L.Chave);
    }
  };
  PoeFilhos(nullptr, 0);
  FArvore->CustomSort([](const TTreeNode& A, const TTreeNode& B) { return A.Text().compare(B.Text()); });
  FArvore->FullExpand();
  // With the dataset closed this is 0, which no node carries, so nothing gets selected.
  const int Atual = FTela.DataSet().Active() ? FTela.DataSet().Pk() : 0;
  for (TTreeNode* N = FArvore->Items().GetFirstNode(); N; N = N->GetNext())
    if (N->Data() == Atual) FArvore->SetSelected(N);
  FMontando = false;
}

void TArvoreTela::Seleciona(TTreeNode* No) {
  // Ignores changes made by Monta, a cleared selection, any toolbar mode but 0, and the record
  // already current, which Monta's own selection would otherwise locate again.
  if (FMontando || !No || FTela.Barra().Modo() != 0 || No->Data() == FTela.DataSet().Pk()) return;
  FTela.Barra().LocalizaPk(static_cast<int>(No->Data()));
}

// The grid view takes the whole width.
void TArvoreTela::Mostra(bool Visivel) {
  FArvore->SetVisible(Visivel);
  FTela.AlinhaControles();
}
