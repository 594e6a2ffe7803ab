#include "forms/cadastros/CadConfigRelatoriosRegras.h"

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/printing/LibReposicionaLinhaColuna.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

namespace RegrasConfigRelatorios {

namespace {

// The server answers "S" only to the maintainer's session.
bool Mantenedor(TTelaGenerica& Tela) {
  TKvClientDataSet Quem;
  Quem.RemoteServer = &Tela.Modulo();
  Quem.ProviderName = "dspUsuarioMantenedor";
  Quem.FetchParams();
  Quem.Params.ParamByName("CMANTENEDOR").Value = TValor::Texto("S");
  Quem.Abre();
  return Quem.FieldByName("MANTENEDOR").AsString() == "S";
}

bool DoSistema(TTelaGenerica& Tela) {
  return !Tela.DataSet().IsEmpty() && Tela.DataSet().FieldByName("FlagSistema").AsString() == "S";
}

void Recusa(TTelaGenerica& Tela, TCustomButton* Botao, const char* Texto) {
  if (!DoSistema(Tela) || Mantenedor(Tela)) return;
  Mensagem(Texto, 1);
  Botao->InterrompeProcesso();
}

}  // namespace

// The maintainer's keys come from the system's generators, and the
// maintainer types the code.
void LeMantenedor(TTelaGenerica& Tela) {
  if (!Mantenedor(Tela)) return;
  Tela.Barra().SetGenerator("G_KV_LAYOUTSCUSTOMIZADOS");
  Tela.Barra().AtribuiTabelaNumeroAutomatica("");
  for (const TTelaGenerica::TDetalhe& D : Tela.Detalhes())
    D.Barra->SetGenerator("G_KV_" + D.Definicao.Generator.substr(2));
}

void RecusaAlteracao(TTelaGenerica& Tela) {
  Recusa(Tela, Tela.Barra().BotaoAltera(), "Configuração de Relatório do Sistema não pode ser alterada.");
}

void RecusaExclusao(TTelaGenerica& Tela) {
  Recusa(Tela, Tela.Barra().BotaoExclue(), "Configuração de Relatório do Sistema não pode ser excluída.");
}

void NovoLayout(TTelaGenerica& Tela) {
  Tela.DataSet().FieldByName("FlagSistema").SetAsString(Mantenedor(Tela) ? "S" : "N");
}

void ConfereQuebra(TTelaGenerica& Tela) {
  TKvClientDataSet& Areas = *Tela.DataSetPorNome("cdsAreasRelatorio");
  if (Areas.State() == TDataSetState::dsBrowse) return;
  const int Tipo = Areas.FieldByName("Fk_TipoAreaRelatorio").AsInteger();
  TField& Quebra = Areas.FieldByName("Fk_OrdemRelatorio");
  const bool Vazia = Quebra.IsNull() || Quebra.AsInteger() == 0;
  if (Tipo != 3 && Tipo != 5) {
    if (Vazia) return;
    Mensagem("Campo Quebra desnecessário se Tipo da Área não for Inicio/Fim de Quebra.", 1);
    Quebra.Clear();
    return Tela.MantemFoco();
  }
  if (Vazia) {
    Mensagem("Campo Quebra obrigatório se Tipo=Inicio/Fim de Quebra.", 1);
    return Tela.MantemFoco();
  }
  TKvClientDataSet& Ordens = *Tela.DataSetPorNome("cdsOrdemRelatorio");
  const int Atual = Ordens.RecNo();
  const bool DeQuebra = Ordens.Locate("PK", {TValor::Inteiro32(Quebra.AsInteger())}, 0) &&
                        Ordens.FieldByName("Quebra").AsString() == "S";
  if (!Ordens.IsEmpty()) Ordens.SetRecNo(Atual);
  if (DeQuebra) return;
  Mensagem("Somente serão aceitos campos definidos como \"Quebra\"", 1);
  Tela.MantemFoco();
}

void Reposiciona(TTelaGenerica& Tela) {
  TTelaGenerica::TDetalhe& Itens = *Tela.Detalhe("Campos");
  if (Tela.Barra().Modo() == 0 || Itens.Barra->EditandoItem()) return;
  bool Linhas = true;
  int Quantidade = 0, LinhaDe = 0, LinhaAte = 0, ColunaDe = 0, ColunaAte = 0;
  if (!AbreLibReposicionaLinhaColuna2(&Tela, Linhas, Quantidade, LinhaDe, LinhaAte, ColunaDe, ColunaAte)) return;
  TKvClientDataSet& D = Itens.DataSet;
  if (D.IsEmpty()) return;
  const int Atual = D.RecNo();
  for (int I = 1; I <= D.RecordCount(); ++I) {
    D.SetRecNo(I);
    const int Linha = D.FieldByName("Linha").AsInteger();
    const int Coluna = D.FieldByName("Coluna").AsInteger();
    if (Linha < LinhaDe || Linha > LinhaAte || Coluna < ColunaDe || Coluna > ColunaAte) continue;
    if (Linhas && Linha == 999) continue;
    D.Edit();
    if (Linhas) D.FieldByName("Linha").SetAsInteger(Linha + Quantidade);
    else D.FieldByName("Coluna").SetAsInteger(Coluna + Quantidade);
    D.Post();
  }
  D.SetRecNo(Atual);
}

}  // namespace RegrasConfigRelatorios
