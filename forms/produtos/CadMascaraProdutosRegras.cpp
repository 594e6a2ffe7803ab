#include "forms/produtos/CadMascaraProdutosRegras.h"

#include <memory>
#include <vector>

#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/produtos/MascaraProduto.h"

extern const DefinicaoTela CadMascaraProdutos;

namespace RegrasMascaraProdutos {

namespace {

constexpr const char* MensagemTamanho =
    "Tamanho total do Código do Produto é maior que o tamanho permitido de 50 caracteres";

// The code's size outside the level being edited.
int RestoCodigo = 0;

bool UsaGrade() { return CampoConfiguracaoLoja("GradeProduto").AsString() == "S"; }

TTelaGenerica::TDetalhe& Niveis(TTelaGenerica& Tela) { return *Tela.Detalhe("Niveis"); }

bool TemProdutos(TTelaGenerica& Tela) { return Tela.DataSet().FieldByName("QTDEPRODUTOS").AsInteger() > 0; }

bool EditandoNivel(TTelaGenerica& Tela) { return Niveis(Tela).Barra->EditandoItem(); }

TWinControl* ControleNivel(TTelaGenerica& Tela, const char* Campo) { return Niveis(Tela).Controles.at(Campo); }

bool TamanhoAceito(TTelaGenerica& Tela) {
  return TamanhoNivelAceito(Niveis(Tela).DataSet.FieldByName("TAMANHO").AsInteger(), RestoCodigo);
}

void Recusa(TKvCustomButtonDetalhe* Botao) {
  Mensagem("Já existem produtos cadastrados", 2);
  Botao->InterrompeProcesso();
}

}  // namespace

int AbreCadMascaraProdutos(TComponent* Dono) {
  RecarregaConfiguracaoLoja();
  std::unique_ptr<TTelaGenerica> Tela(CadMascaraProdutos.Fabrica(Dono));
  if (!Tela->Abre(0)) return 0;
  Tela->ShowModal();
  return 0;
}

void NovaMascara(TTelaGenerica& Tela) {
  TClientDataSet& D = Tela.DataSet();
  D.FieldByName("TAMANHOGRADE").SetAsInteger(UsaGrade() ? 3 : 0);
  D.FieldByName("TAMANHOVARIAVELULTIMONIVEL").SetAsString("N");
}

void NovoNivel(TTelaGenerica& Tela) {
  TClientDataSet& N = Niveis(Tela).DataSet;
  N.FieldByName("ALFANUMERICO").SetAsString("N");
  N.FieldByName("COMPOECODIGOBARRA").SetAsString("N");
}

void Mostra(TTelaGenerica& Tela) {
  TKvClientDataSet& N = Niveis(Tela).DataSet;
  std::vector<TNivelMascaraProduto> Lista;
  const int Atual = N.IsEmpty() ? 0 : N.FieldByName("PK").AsInteger();
  for (N.First(); !N.Eof(); N.Next())
    Lista.push_back({N.FieldByName("CODIGO").AsInteger(), N.FieldByName("TAMANHO").AsInteger(),
                     N.FieldByName("ALFANUMERICO").AsString()});
  if (Atual != 0) N.Locate("PK", {TValor::Inteiro32(Atual)}, {});
  TClientDataSet& D = Tela.DataSet();
  const TMascaraDefinida M = MascaraDefinida(Lista, UsaGrade(), D.FieldByName("TAMANHOGRADE").AsInteger());
  if (D.State() != TDataSetState::dsBrowse) D.FieldByName("TAMANHOCODIGO").SetAsInteger(M.TamanhoCodigo);
  dynamic_cast<TCustomEdit&>(*Tela.FindComponent("EdMascaraDefinida")).SetText(M.Texto);
  Tela.ControleDoCampo("TAMANHOGRADE")->SetEnabled(UsaGrade() && !TemProdutos(Tela));
  Tela.ControleDoCampo("TAMANHOVARIAVELULTIMONIVEL")->SetEnabled(!UsaGrade());
  Tela.ControleDoCampo("TAMANHOCODIGO")->SetEnabled(false);
}

void ConfereInclusao(TTelaGenerica& Tela) {
  if (TemProdutos(Tela)) Recusa(Niveis(Tela).Barra->BotaoInclue());
}

void ConfereExclusao(TTelaGenerica& Tela) {
  if (TemProdutos(Tela)) Recusa(Niveis(Tela).Barra->BotaoExclue());
}

void EditaNivel(TTelaGenerica& Tela) {
  TKvClientDataSet& N = Niveis(Tela).DataSet;
  const int Proprio = N.State() == TDataSetState::dsInsert ? 0 : N.FieldByName("TAMANHO").AsInteger();
  RestoCodigo = Tela.DataSet().FieldByName("TAMANHOCODIGO").AsInteger() - Proprio;
  const bool Livre = !TemProdutos(Tela) || Tela.DataSet().FieldByName("TAMANHOVARIAVELULTIMONIVEL").AsString() == "S";
  ControleNivel(Tela, "DESCRICAO")->SetEnabled(Livre);
  ControleNivel(Tela, "TAMANHO")->SetEnabled(Livre);
  if (!Livre) Tela.FocusControl(ControleNivel(Tela, "COMPOECODIGOBARRA"));
}

void ConfereTamanho(TTelaGenerica& Tela) {
  if (!EditandoNivel(Tela) || TamanhoAceito(Tela)) return;
  Mensagem(MensagemTamanho, 1);
  Tela.MantemFoco();
}

void ConfereGravacaoNivel(TTelaGenerica& Tela) {
  if (TamanhoAceito(Tela)) return;
  TWinControl* Tamanho = ControleNivel(Tela, "TAMANHO");
  if (Tela.ActiveControl() != Tamanho) Mensagem(MensagemTamanho, 1);
  if (Tamanho->CanFocus()) Tela.FocusControl(Tamanho);
  Niveis(Tela).Barra->BotaoGrava()->InterrompeProcesso();
}

void TeclaEsc(TTelaGenerica& Tela) {
  TKvToolBarDetalhe& Barra = *Niveis(Tela).Barra;
  if (Barra.EditandoItem()) {
    Barra.ConfirmaAlteracoesPendentes(true);
    return;
  }
  dynamic_cast<TButton&>(*Tela.FindComponent("BtnCancela")).Click();
}

}  // namespace RegrasMascaraProdutos
