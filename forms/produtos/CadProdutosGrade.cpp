// The product's grid types and attributes and the generation of its grid
// items (rules of TCadProdutos).
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/produtos/CadProdutos.h"
#include "forms/produtos/CadProdutosRegras.h"
#include "forms/produtos/SelecaoAtributosGrade.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/produtos/GeracaoGrade.h"
#include "regras/produtos/PadroesProduto.h"

namespace RegrasCadProdutos {

namespace {

// Only shows the message. Callers leave with `return Recusa(...)`, so the return is what stops
// their work.
void Recusa(const std::string& Texto) { Mensagem(Texto, 1); }

// Both accessors dereference what Detalhe returns, so the screen must have these two details
// before a rule here uses them.
TKvClientDataSet& Tipos(TTelaGenerica& Tela) { return Tela.Detalhe("GradesPossiveis")->DataSet; }
TKvClientDataSet& Atributos(TTelaGenerica& Tela) { return Tela.Detalhe("AtributosPossiveis")->DataSet; }

bool UsaGrade() { return CampoConfiguracaoLoja("GradeProduto").AsString() == "S"; }

// The sum of the grid types' sizes, without the current row when SemAtual;
// read while the grid types browse.
int SomaTamanhos(TTelaGenerica& Tela, bool SemAtual) {
  // Example: sizes 2, 1 and 3 with the cursor on the second row give 6, or 5 with SemAtual. An
  // empty list gives 0.
  TKvClientDataSet& T = Tipos(Tela);
  // A row still being edited is posted first, so its new size enters the sum. The record number is
  // taken afterwards, because a post can move the row within the index order.
  if (Editando(T)) T.Post();
  const int Atual = T.RecNo();
  int Soma = 0;
  for (int I = 1; I <= T.RecordCount(); ++I)
    if (!(SemAtual && I == Atual))
      T.LeRegistro(I, [&] { Soma += T.FieldByName("TAMATRIBUTOCODIGOPRODUTO").AsInteger(); });
  return Soma;
}

// The attribute keys used by any item's composition.
std::set<int> AtributosEmComposicao(TCadProdutos& P) {
  // Walks the items and reads the composition rows found under each one, so it relies on the
  // composition following the current item. With the items closed the set is empty and no
  // attribute counts as used.
  std::set<int> Chaves;
  TKvClientDataSet& Itens = P.cdsGradeProduto;
  TKvClientDataSet& Composicao = P.cdsComposicaoGradeProduto;
  if (!Itens.Active()) return Chaves;
  const int Atual = Itens.RecNo();
  Itens.DisableControls();
  for (Itens.First(); !Itens.Eof(); Itens.Next())
    for (Composicao.First(); !Composicao.Eof(); Composicao.Next())
      Chaves.insert(Composicao.FieldByName("FK_ATRIBUTOSGRADEPOSSIVEISPRODU").AsInteger());
  // Returns the cursor to the item it was on. An empty dataset has no record number to go back to.
  if (Atual > 0) Itens.SetRecNo(Atual);
  Itens.EnableControls();
  return Chaves;
}

// Whether an attribute of the current grid type is in a composition.
bool TipoEmComposicao(TTelaGenerica& Tela) {
  // The attribute dataset holds the rows of the current grid type, so their Pk values are looked
  // up in the set of used keys. The loop stops at the first hit.
  const std::set<int> Usados = AtributosEmComposicao(Produtos(Tela));
  TKvClientDataSet& A = Atributos(Tela);
  bool Usado = false;
  for (int I = 1; I <= A.RecordCount() && !Usado; ++I)
    A.LeRegistro(I, [&] { Usado = Usados.count(A.FieldByName("Pk").AsInteger()) > 0; });
  return Usado;
}

void EliminaAtributos(TTelaGenerica& Tela) {
  TKvClientDataSet& A = Atributos(Tela);
  // Delete leaves the cursor on a remaining row, so repeating it empties the list. There is no
  // check of use here: callers test TipoEmComposicao first.
  A.First();
  while (!A.IsEmpty()) A.Delete();
}

int TamanhoGrade(TCadProdutos& P) {
  // Without a barcode configuration the size is 0, the same value as a configured size of zero.
  return P.cdsConfigCodigoBarra.IsEmpty() ? 0 : P.cdsConfigCodigoBarra.FieldByName("TamanhoGrade").AsInteger();
}

bool GradeSequencial(TCadProdutos& P) {
  return !P.cdsConfigCodigoBarra.IsEmpty() && P.cdsConfigCodigoBarra.FieldByName("GradeSequencial").AsString() == "S";
}

}  // namespace

// Runs before a grid type is inserted. The sum it stores in SomaOutrosTipos is what MudaTipoGrade
// later adds the chosen type's size to. With a grid size of 4, types of 2 and 1 let another in,
// while 2 and 2 refuse it.
void ConfereInclusaoTipoGrade(TTelaGenerica& Tela) {
  TCadProdutos& P = Produtos(Tela);
  P.SomaOutrosTipos = SomaTamanhos(Tela, false);
  if (!UsaGrade() || P.SomaOutrosTipos < TamanhoGrade(P)) return;
  // A sequential grid of size 0 has no limit on its types. GeraGradeProduto then numbers the items
  // with three digits.
  if (GradeSequencial(P) && TamanhoGrade(P) == 0) return;
  Mensagem("Tamanho do código da grade produto já foi atingido.", 1);
  BotaoDetalhe(Tela, "BtnInclueGradesPossiveis").InterrompeProcesso();
}

// The current type is left out of the sum because its size may be replaced. Counting it would
// charge it twice in MudaTipoGrade.
void AlteraTipoGrade(TTelaGenerica& Tela) { Produtos(Tela).SomaOutrosTipos = SomaTamanhos(Tela, true); }

void EntraNaEdicaoTipoGrade(TTelaGenerica& Tela) {
  // The type on entry is the reference for MudaTipoGrade: it tells a real change from a repeated
  // one and is the value put back after a refusal.
  Produtos(Tela).TipoGradeEntrada = Tipos(Tela).FieldByName("FK_TIPOSGRADE").AsInteger();
  AtualizaLookupAtributos(Tela);
}

void MudaTipoGrade(TTelaGenerica& Tela) {
  TCadProdutos& P = Produtos(Tela);
  // Restaura writes this same field, so a change event raised by that write must return here
  // instead of checking and refusing again.
  if (P.RestaurandoTipoGrade) return;
  TKvClientDataSet& T = Tipos(Tela);
  TField& Campo = T.FieldByName("FK_TIPOSGRADE");
  const int Novo = Campo.AsInteger();
  if (Novo == P.TipoGradeEntrada) return;
  const auto Restaura = [&] {
    P.RestaurandoTipoGrade = true;
    // An entry value of 0 means no type had been chosen, so the field goes back to null rather
    // than to a key of 0.
    if (P.TipoGradeEntrada) Campo.SetAsInteger(P.TipoGradeEntrada);
    else Campo.Clear();
    P.RestaurandoTipoGrade = false;
    TWinControl* Lookup = Tela.Detalhe("GradesPossiveis")->Controles.at("FK_TIPOSGRADE");
    if (Lookup->Visible()) Tela.FocusControl(Lookup);
  };
  if (Novo == 0) return;
  auto Q = ConsultaTela("Produtos.TipoGrade");
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Novo);
  Q->Abre();
  if (Q->IsEmpty()) return;
  const int Tamanho = Q->FieldByName("TAMATRIBUTOCODIGOPRODUTO").AsInteger();
  // Sizes matter only when the item's suffix is built from the attribute codes. With a grid size
  // of 5 and other types adding up to 3, a type of size 2 fits and one of size 3 is refused.
  if (UsaGrade() && !GradeSequencial(P)) {
    const char* Recusa = nullptr;
    if (Tamanho == 0) Recusa = "Tamanho do código da grade não especificado.";
    else if (Tamanho + P.SomaOutrosTipos > TamanhoGrade(P))
      Recusa = "Tamanho do código da grade produto já foi atingido.";
    if (Recusa) {
      Mensagem(Recusa, 1);
      return Restaura();
    }
  }
  // Only an existing row that already had a type can hold attributes of the old one. They are
  // deleted, since they do not belong to the new type, unless an item's composition uses one of
  // them, in which case the old type is restored.
  if (P.TipoGradeEntrada != 0 && T.State() == TDataSetState::dsEdit) {
    if (TipoEmComposicao(Tela)) {
      Mensagem("Para alterar o tipo de grade, deve-se primeiro eliminar os atributos.", 1);
      return Restaura();
    }
    EliminaAtributos(Tela);
  }
  // From here on the new type is the reference. Otherwise a later refusal would bring back a type
  // whose attributes have already been deleted.
  P.TipoGradeEntrada = Novo;
  // The row keeps its own copy of these values: SomaTamanhos adds the copied size, and
  // GeraGradeProduto orders the types by the copied code and passes the descriptions on.
  for (const char* Nome : {"CODIGO", "DESCRICAO", "DESCRICAOREDUZIDA", "TAMATRIBUTOCODIGOPRODUTO"})
    T.FieldByName(Nome).SetValue(Q->FieldByName(Nome).Value());
  AtualizaLookupAtributos(Tela);
}

void ConfereExclusaoTipoGrade(TTelaGenerica& Tela) {
  if (Tipos(Tela).IsEmpty()) return;
  // Checked before anything is deleted, so a refused exclusion leaves both the type and its
  // attributes untouched.
  if (TipoEmComposicao(Tela)) {
    Mensagem("Para alterar o tipo de grade, deve-se primeiro eliminar os atributos.", 1);
    BotaoDetalhe(Tela, "BtnExclueGradesPossiveis").InterrompeProcesso();
    return;
  }
  EliminaAtributos(Tela);
}

void GravouTipoGrade(TTelaGenerica& Tela) {
  TCadProdutos& P = Produtos(Tela);
  // The type just saved is included in the sum. The limit is the one at which
  // ConfereInclusaoTipoGrade refuses another type, so the button's process is interrupted once the
  // grid code is full.
  if (UsaGrade() && !GradeSequencial(P) && SomaTamanhos(Tela, false) >= TamanhoGrade(P))
    BotaoDetalhe(Tela, "BtnGravaGradesPossiveis").InterrompeProcesso();
}

// The caller names the button to interrupt, so one check can serve several actions on the current
// attribute. The comparison uses the Pk of the product's attribute row, not the key of the
// registered attribute.
void ConfereAtributoEmComposicao(TTelaGenerica& Tela, const char* Botao) {
  TKvClientDataSet& A = Atributos(Tela);
  if (A.IsEmpty()) return;
  if (!AtributosEmComposicao(Produtos(Tela)).count(A.FieldByName("Pk").AsInteger())) return;
  Mensagem("Existem Grades com este atributo em sua composição.", 1);
  BotaoDetalhe(Tela, Botao).InterrompeProcesso();
}

void MudaAtributo(TTelaGenerica& Tela) {
  TKvClientDataSet& A = Atributos(Tela);
  const int Chave = A.FieldByName("FK_ATRIBUTOSTIPOSGRADE").AsInteger();
  // With no attribute chosen, or one the query does not find, the code and descriptions already in
  // the row stay as they are.
  if (Chave == 0) return;
  auto Q = ConsultaTela("Produtos.AtributoTipoGrade");
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Chave);
  Q->Abre();
  if (Q->IsEmpty()) return;
  for (const char* Nome : {"CODIGO", "DESCRICAO", "DESCRICAOREDUZIDA"})
    A.FieldByName(Nome).SetValue(Q->FieldByName(Nome).Value());
}

void AtualizaLookupAtributos(TTelaGenerica& Tela) {
  auto* Detalhe = Tela.Detalhe("AtributosPossiveis");
  // A screen without the attribute detail has no lookup to filter.
  if (!Detalhe) return;
  auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(Detalhe->Controles.at("FK_ATRIBUTOSTIPOSGRADE"));
  TKvClientDataSet& T = Tipos(Tela);
  // The lookup is limited to the attributes of the current grid type. Key 0 is passed when the
  // types are closed or empty.
  Lookup->Params.ParamByName("FK_TIPOSGRADE").Value =
      TValor::Inteiro32(T.Active() && !T.IsEmpty() ? T.FieldByName("FK_TIPOSGRADE").AsInteger() : 0);
}

void HabilitaBotoesGrade(TTelaGenerica& Tela) {
  TCadProdutos& P = Produtos(Tela);
  const bool Mestre = Editando(Tela.DataSet());
  const auto* TbTipos = Tela.Detalhe("GradesPossiveis")->Barra;
  const auto* TbAtributos = Tela.Detalhe("AtributosPossiveis")->Barra;
  // Generation reads both lists, so it waits until neither toolbar has an item in edition. The
  // attribute selection also needs a grid type to select for.
  P.BtnGeraGrade->SetEnabled(Mestre && !TbTipos->EditandoItem() && !TbAtributos->EditandoItem());
  P.BtnSelecaoAtributos->SetEnabled(Mestre && !TbAtributos->EditandoItem() && !TbTipos->EditandoItem() &&
                                    !Tipos(Tela).IsEmpty());
}

void SelecaoAtributos(TTelaGenerica& Tela) {
  TKvClientDataSet& T = Tipos(Tela);
  if (!Editando(Tela.DataSet()) || T.IsEmpty()) return;
  AbreSelecaoAtributosGrade(&Tela, Atributos(Tela), T.FieldByName("FK_TIPOSGRADE").AsInteger());
  // Focus moves on to saving the grid type, but only if that button can receive it.
  if (auto* Grava = dynamic_cast<TWinControl*>(Tela.FindComponent("BtnGravaGradesPossiveis")))
    if (Grava->Visible() && Grava->Enabled()) Tela.FocusControl(Grava);
}

// Validates the product, reads its items, types and attributes, and appends only the combinations
// that no item has yet. Running it again with the same attributes therefore adds nothing.
void GeraGradeProduto(TTelaGenerica& Tela) {
  TCadProdutos& P = Produtos(Tela);
  TKvClientDataSet& Produto = Tela.DataSet();
  if (!Editando(Produto)) return;
  if (Utf8::Apara(Produto.FieldByName("Descricao").AsString()).empty())
    return Recusa("Descrição do Produto não informada.");
  if (Utf8::Apara(Produto.FieldByName("DescricaoAlternativa").AsString()).empty())
    return Recusa("Descrição Reduzida do Produto não informada.");
  // Reopened so that the size and the sequential mark used below are the current ones.
  P.cdsConfigCodigoBarra.Reabre();
  const int Tamanho = TamanhoGrade(P);
  const bool Sequencial = GradeSequencial(P);
  // Here the sizes must match the grid size exactly, neither shorter nor longer, because the
  // attribute codes form the whole suffix.
  if (!Sequencial && SomaTamanhos(Tela, false) != Tamanho)
    return Recusa("Tamanho do código de complemento da grade menor que o esperado.");
  const int DigitosSequencia = Tamanho == 0 ? 3 : Tamanho;
  // A barcode of zero counts as none and becomes an empty string.
  const std::string Barras = Produto.FieldByName("CodigoBarra").AsLargeInt() != 0
                                 ? Utf8::Apara(Produto.FieldByName("CodigoBarra").AsString())
                                 : std::string();
  // Only a product with a barcode of type 1 passes it on to its items. Otherwise the new items get
  // no barcode.
  const bool BarrasInterno = !Barras.empty() && Produto.FieldByName("FK_TipoCodigoBarras").AsInteger() == 1;
  // A barcode of 13 digits with a suffix of 5 makes 18 and passes; 14 with 5 makes 19 and is
  // refused. The test comes before any item is appended.
  if (BarrasInterno && Barras.size() + static_cast<size_t>(Sequencial ? DigitosSequencia : Tamanho) > 18)
    return Recusa("O código de barras do produto com o complemento da grade passa de 18 dígitos.");

  // The function captures this method's locals by reference, so it must finish before the method
  // returns.
  ExecutaAguardandoMetodo(&Tela, "Gerando a Grade do Produto", [&] {
    TKvClientDataSet& Itens = P.cdsGradeProduto;
    TKvClientDataSet& Composicao = P.cdsComposicaoGradeProduto;
    TKvClientDataSet& T = Tipos(Tela);
    TKvClientDataSet& A = Atributos(Tela);
    // The index orders in use are kept here and put back at the end, as the generation needs its
    // own.
    const std::string OrdemItens = Itens.IndexFieldNames(), OrdemTipos = T.IndexFieldNames();
    for (TKvClientDataSet* D : {&Itens, &Composicao, &T, &A}) D->DisableControls();
    // Ordering by code is what lets Last() below find the item of the greatest code.
    Itens.SetIndexFieldNames("CodigoProduto");
    T.SetIndexFieldNames("Codigo");

    P.cdsConfigGeracaoGrade.Reabre();
    // With no configuration row every mark is false.
    const auto Marca = [&P](const char* Nome) {
      return !P.cdsConfigGeracaoGrade.IsEmpty() && P.cdsConfigGeracaoGrade.FieldByName(Nome).AsString() == "S";
    };
    const TConfigDescricaoGrade Config{.TipoNaDescricao = Marca("DESCRTIPOATRIBUTOGRADE"),
                                       .TipoReduzidoNaDescricao = Marca("TIPOATRIBUTOGRADEUSAREDUZIDA"),
                                       .AtributoNaDescricao = Marca("DESCRATRIBUTOGRADE"),
                                       .AtributoReduzidoNaDescricao = Marca("ATRIBUTOGRADEUSAREDUZIDA"),
                                       .TipoNaDescricaoReduzida = Marca("DESCRTIPOATRIBUTOGRADEREDUZIDA"),
                                       .AtributoNaDescricaoReduzida = Marca("DESCRATRIBUTOGRADEREDUZIDA")};
    const std::string Codigo = Utf8::Apara(Produto.FieldByName("CodigoProduto").AsString());

    // The counters from the item of the greatest code; the combinations the items have.
    int64_t NumeroItem = 0, NumeroBarras = 0;
    std::set<std::string> Existentes;
    if (!Itens.IsEmpty()) {
      Itens.Last();
      NumeroItem = NumeroDoItem(Utf8::Apara(Itens.FieldByName("CodigoProduto").AsString()), Codigo.size());
      // If that last item has no barcode, the barcode counter stays at 0 and the first new one
      // gets 1, whatever the item counter says.
      if (Itens.FieldByName("CodigoBarra").AsLargeInt() != 0)
        NumeroBarras = NumeroDoCodigoBarras(Utf8::Apara(Itens.FieldByName("CodigoBarra").AsString()), Barras.size(),
                                            static_cast<size_t>(DigitosSequencia));
    }
    for (Itens.First(); !Itens.Eof(); Itens.Next()) {
      std::vector<int> Chaves;
      for (Composicao.First(); !Composicao.Eof(); Composicao.Next())
        Chaves.push_back(Composicao.FieldByName("FK_ATRIBUTOSGRADEPOSSIVEISPRODU").AsInteger());
      // Items without composition rows are left out, so they do not stand for a combination.
      if (!Chaves.empty()) Existentes.insert(ChaveCombinacao(Chaves));
    }

    std::vector<TTipoGradeProduto> Grades;
    for (T.First(); !T.Eof(); T.Next()) {
      TTipoGradeProduto G{.Codigo = T.FieldByName("Codigo").AsInteger(),
                          .Descricao = Utf8::Apara(T.FieldByName("Descricao").AsString()),
                          .DescricaoReduzida = Utf8::Apara(T.FieldByName("DescricaoReduzida").AsString()),
                          .Tamanho = T.FieldByName("TAMATRIBUTOCODIGOPRODUTO").AsInteger()};
      // The attributes are read while their type is the current row, so each type collects its
      // own.
      for (A.First(); !A.Eof(); A.Next())
        G.Atributos.push_back({.Chave = A.FieldByName("Pk").AsInteger(),
                               .Codigo = A.FieldByName("Codigo").AsInteger(),
                               .Descricao = Utf8::Apara(A.FieldByName("Descricao").AsString()),
                               .DescricaoReduzida = Utf8::Apara(A.FieldByName("DescricaoReduzida").AsString())});
      Grades.push_back(std::move(G));
    }

    const auto Combinacoes =
        CombinacoesGrade(Grades, Config, Utf8::Apara(Produto.FieldByName("Descricao").AsString()),
                         Utf8::Apara(Produto.FieldByName("DescricaoAlternativa").AsString()));
    // These pointers refer to elements of Combinacoes, which is const and outlives the loop that
    // uses them.
    std::vector<const TCombinacaoGrade*> Novas;
    int Ligacoes = 0;
    for (const TCombinacaoGrade& C : Combinacoes)
      if (Existentes.insert(ChaveCombinacao(C.Chaves)).second) {
        // Reached only when the key was not yet in the set, which also drops a combination
        // repeated in the list. If six combinations of two attributes come back and two exist,
        // four items and eight links are counted.
        Novas.push_back(&C);
        Ligacoes += static_cast<int>(C.Chaves.size());
      }
    // The keys of the new items and of their links, each taken at once.
    int ProximoItem = Novas.empty() ? 0 : LeGenerator("G_GRADEPRODUTO", static_cast<int>(Novas.size()));
    // The value returned is used as the first of the block and increased per row. With nothing new
    // the generator is not called.
    int ProximaLigacao = Ligacoes == 0 ? 0 : LeGenerator("G_COMPOSICAOGRADEPRODUTO", Ligacoes);
    for (const TCombinacaoGrade* Nova : Novas) {
      const TCombinacaoGrade& C = *Nova;
      ++NumeroItem;
      ++NumeroBarras;
      // Sequential grids take the suffix from the counters; the others take it from the
      // combination. The two counters can differ: items may be at 13 while barcodes are at 1.
      const std::string Sufixo = Sequencial ? Preenche(NumeroItem, DigitosSequencia) : C.Sufixo;
      const std::string SufixoBarras = Sequencial ? Preenche(NumeroBarras, DigitosSequencia) : C.Sufixo;
      Itens.Append();
      const int Item = ProximoItem++;
      Itens.FieldByName("Pk").SetAsInteger(Item);
      Itens.FieldByName("FK_Produtos").SetAsInteger(Produto.Pk());
      // Product code 100 with suffix 013 gives 100.013.
      Itens.FieldByName("CodigoProduto").SetAsString(Codigo + "." + Sufixo);
      if (BarrasInterno) Itens.FieldByName("CodigoBarra").SetAsString(Barras + SufixoBarras);
      Itens.FieldByName("Descricao").SetAsString(C.Descricao);
      Itens.FieldByName("DescricaoAlternativa").SetAsString(C.DescricaoReduzida);
      // The item is posted before its links, which are appended under it with its key.
      Itens.Post();
      for (int Atributo : C.Chaves) {
        const int Chave = ProximaLigacao++;
        Composicao.Append();
        Composicao.FieldByName("Pk").SetAsInteger(Chave);
        Composicao.FieldByName("FK_GradeProduto").SetAsInteger(Item);
        Composicao.FieldByName("FK_ATRIBUTOSGRADEPOSSIVEISPRODU").SetAsInteger(Atributo);
        Composicao.Post();
        // The auxiliary dataset receives the same link key, by which RemoveLigacoesPendentes later
        // finds the row.
        P.cdsComposicaoGradeProdutoAux.Append();
        P.cdsComposicaoGradeProdutoAux.FieldByName("PK").SetAsInteger(Chave);
        P.cdsComposicaoGradeProdutoAux.FieldByName("FK_ATRIBUTOSGRADEPOSSIVEISPRODU").SetAsInteger(Atributo);
        P.cdsComposicaoGradeProdutoAux.Post();
      }
    }

    // The orders are restored before First(), so the cursors stop on the first row of the usual
    // order. Types come before attributes and items before compositions, as the details follow
    // their masters.
    Itens.SetIndexFieldNames(OrdemItens);
    T.SetIndexFieldNames(OrdemTipos);
    for (TKvClientDataSet* D : {&T, &A, &Itens, &Composicao}) D->First();
    for (TKvClientDataSet* D : {&Itens, &Composicao, &T, &A}) D->EnableControls();
  });
}

void LeSaldosItens(TTelaGenerica& Tela) {
  TCadProdutos& P = Produtos(Tela);
  // The parameters are fetched only once, before the first opening.
  if (P.cdsSaldoDisponivelVendaGrade.Params.Count() == 0) P.cdsSaldoDisponivelVendaGrade.FetchParams();
  // Closed first so that Open() reads again for the current product. With no product it stays
  // closed.
  P.cdsSaldoDisponivelVendaGrade.Close();
  if (!Tela.DataSet().IsEmpty()) P.cdsSaldoDisponivelVendaGrade.Open();
  // The items' balances are calculated as they are read.
  if (P.cdsGradeProduto.Active() && P.cdsGradeProduto.State() == TDataSetState::dsBrowse) P.cdsGradeProduto.First();
}

void ClicaControlaEstoque(TTelaGenerica& Tela) {
  TKvClientDataSet& Produto = Tela.DataSet();
  auto* Marca = dynamic_cast<TCustomCheckBox*>(Tela.ControleDoCampo("ControlaEstoque"));
  if (!Marca || !Editando(Produto)) return;
  // The field is written from the check box at once, because HabilitaControleEstoque below reads
  // the field and not the control.
  Produto.FieldByName("ControlaEstoque").SetAsString(Marca->Checked() ? "S" : "N");
  // Without stock control, lot and serial control are turned off and the limits zeroed, so no old
  // values remain behind the disabled controls.
  if (!Marca->Checked()) {
    for (const char* Nome : {"ControlaLoteProduto", "ControlaNumeroSerie"}) Produto.FieldByName(Nome).SetAsString("N");
    for (const char* Nome : {"MinimoEstoque", "MaximoEstoque"}) Produto.FieldByName(Nome).SetAsFloat(0);
  }
  HabilitaControleEstoque(Tela);
}

void HabilitaControleEstoque(TTelaGenerica& Tela) {
  TKvClientDataSet& Produto = Tela.DataSet();
  const std::string Codigo = Utf8::Apara(Produto.FieldByName("CodigoProduto").AsString());
  // A family code or a service keeps the product's stock fields locked.
  const bool Produz = Editando(Produto) && !(!Codigo.empty() && Codigo.back() == '.') &&
                      Produto.FieldByName("FK_TipoProduto").AsInteger() != TipoProdutoServico;
  // The four dependent fields need both an unlocked product and stock control on. A code such as
  // "100." ends in a dot and locks them all, even with ControlaEstoque at S.
  const bool Controla = Produz && Produto.FieldByName("ControlaEstoque").AsString() == "S";
  if (TWinControl* C = Tela.ControleDoCampo("ControlaEstoque")) C->SetEnabled(Produz);
  for (const char* Nome : {"ControlaLoteProduto", "ControlaNumeroSerie", "MinimoEstoque", "MaximoEstoque"})
    if (TWinControl* C = Tela.ControleDoCampo(Nome)) C->SetEnabled(Controla);
}

void RemoveLigacoesPendentes(TTelaGenerica& Tela, const std::vector<int>& Composicoes) {
  TKvClientDataSet& Aux = Produtos(Tela).cdsComposicaoGradeProdutoAux;
  if (!Aux.Active()) return;
  // Locate runs again after each deletion, so all rows with the key go. A key that is not there is
  // skipped.
  for (int Chave : Composicoes)
    while (Aux.Locate("PK", {TValor::Inteiro32(Chave)}, 0)) Aux.Delete();
}

}  // namespace RegrasCadProdutos
