/*
 * Holds the rules of the report layout editor as free functions that receive the screen and are
 * called by its events. They check formulas, sort entries, breaks and item lines, keep the working
 * lists of known names, and move, copy, export and import layouts. State lives in the
 * TCadConfigRelatorios form: the name lists that formulas are checked against, and the links an
 * import sets aside. Links between areas, sort entries and accumulators need their own steps: they
 * are applied after the rows they refer to exist and cleared before a layout is deleted. A check
 * that fails shows a message and then keeps the focus or interrupts the button's process.
 */
#include "forms/cadastros/CadConfigRelatoriosRegras.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibCustomDbComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/KvInterpretador.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibConfiguracaoTexto.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/printing/LibReposicionaLinhaColuna.h"
#include "Lib/printing/LibSalvaArquivo.h"
#include "forms/cadastros/CadConfigRelatorios.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesSql.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"

namespace RegrasConfigRelatorios {

namespace {

// The definition's factory creates this class, so the cast succeeds for this screen. Given any
// other screen it throws instead of returning null.
TCadConfigRelatorios& Editor(TTelaGenerica& Tela) { return dynamic_cast<TCadConfigRelatorios&>(Tela); }

// The name must be one the screen knows, because the pointer is dereferenced without a test.
// Importa, which takes names from a file, asks the screen directly and tests the result.
TKvClientDataSet& Dados(TTelaGenerica& Tela, const char* Nome) { return *Tela.DataSetPorNome(Nome); }

// Trimming makes a column holding nothing but spaces count as empty in the checks below.
std::string Texto(TClientDataSet& D, const char* Campo) { return Utf8::Apara(D.FieldByName(Campo).AsString()); }

// The server answers "S" only to the maintainer's session.
bool Mantenedor(TTelaGenerica& Tela) {
  // The dataset is local, so the server is asked again at each call and no answer is remembered.
  // Callers should put cheaper tests first.
  TKvClientDataSet Quem;
  Quem.RemoteServer = &Tela.Modulo();
  Quem.ProviderName = "dspUsuarioMantenedor";
  // The parameters come from the provider, so they must be fetched before one can be found by
  // name.
  Quem.FetchParams();
  Quem.Params.ParamByName("CMANTENEDOR").Value = TValor::Texto("S");
  Quem.Abre();
  return Quem.FieldByName("MANTENEDOR").AsString() == "S";
}

// With no layout at all the answer is false, and the flag is not read from a missing row.
bool DoSistema(TTelaGenerica& Tela) {
  return !Tela.DataSet().IsEmpty() && Tela.DataSet().FieldByName("FlagSistema").AsString() == "S";
}

void Recusa(TTelaGenerica& Tela, TCustomButton* Botao, const char* Texto) {
  // The local flag is tested first, so a user's own layout costs no call to the server. A built-in
  // one passes only for the maintainer.
  if (!DoSistema(Tela) || Mantenedor(Tela)) return;
  Mensagem(Texto, 1);
  // The message alone would not stop the button. Its process has to be interrupted as well, or the
  // change or deletion would go ahead.
  Botao->InterrompeProcesso();
}

// Names of the select and, with Acumuladores, of the layout's accumulators,
// without regard to case.
bool FormulaValida(TCadConfigRelatorios& Editor, const std::string& Formula, bool ComAcumuladores) {
  // CamposSelect is already in upper case, while accumulator names are kept as typed and converted
  // at each comparison. " total " in a formula becomes TOTAL and so matches an accumulator called
  // Total.
  const auto Conhece = [&](const std::string& Nome) {
    const std::string N = Utf8::Maiusculas(Utf8::Apara(Nome));
    if (std::find(Editor.CamposSelect.begin(), Editor.CamposSelect.end(), N) != Editor.CamposSelect.end())
      return true;
    return ComAcumuladores && std::any_of(Editor.Acumuladores.begin(), Editor.Acumuladores.end(),
                                          [&](const auto& A) { return Utf8::Maiusculas(A.second) == N; });
  };
  try {
    // The interpreter calls Conhece to judge the identifiers it finds. If it throws on the text,
    // the formula counts as invalid, so the user gets the ordinary message and not an exception.
    return TKvInterpretador().ValidaIdentificadores(Formula, Conhece);
  } catch (const std::exception&) {
    return false;
  }
}

// Shared by the item and accumulator checks. An empty formula is accepted, since these fields are
// optional. A bad one stays in the field with the focus held there, so the user can correct it.
void ConfereFormula(TTelaGenerica& Tela, const char* DataSet, const char* Campo, bool ComAcumuladores) {
  TKvClientDataSet& D = Dados(Tela, DataSet);
  if (D.State() == TDataSetState::dsBrowse) return;
  const std::string Formula = Texto(D, Campo);
  if (Formula.empty() || FormulaValida(Editor(Tela), Formula, ComAcumuladores)) return;
  Mensagem("Expressão Inválida.", 1);
  Tela.MantemFoco();
}

// The argument names the field that would be cleared, which is the other one and not the field
// being left.
std::string PerguntaExclusivos(const char* Elimina) {
  return std::string("\"Campo de Ordenação\" e \"Ordenação Calculada\" são mutuamente exclusivos.\r"
                     "Gostaria de eliminar \"") +
         Elimina + "\"?";
}

const char* const FiltroTexto = "Documento de Texto (TXT)|*.txt";

// Every area's key and break link, applied through the auxiliary dataset;
// false when the server refused them.
bool AplicaQuebras(TTelaGenerica& Tela) {
  TKvClientDataSet& Auxiliar = Editor(Tela).cdsAreasRelatorioAuxiliar;
  TKvClientDataSet& Areas = Dados(Tela, "cdsAreasRelatorio");
  // Closing first discards whatever an earlier call left pending, so that each call sends just the
  // areas as they are now.
  Auxiliar.Close();
  Auxiliar.Abre();
  // Records are counted from 1. Each area is sent by key, and one without a break goes with the
  // key alone, its link left null.
  for (int I = 1; I <= Areas.RecordCount(); ++I)
    Areas.LeRegistro(I, [&] {
      Auxiliar.Append();
      Auxiliar.FieldByName("PK").SetAsInteger(Areas.Pk());
      if (const TField& Quebra = Areas.FieldByName("FK_ORDEMRELATORIO"); !Quebra.IsNull())
        Auxiliar.FieldByName("FK_ORDEMRELATORIO").SetAsInteger(Quebra.AsInteger());
      Auxiliar.Post();
    });
  // A layout without areas has nothing to send and counts as success. Otherwise no error is
  // tolerated, and a result of 0 means that the server took all the rows.
  return Auxiliar.ChangeCount() == 0 || Auxiliar.ApplyUpdates(0) == 0;
}

// The restart areas of a built-in layout's imported accumulators, now that
// its areas exist; false when the save failed.
bool AplicaReinicios(TTelaGenerica& Tela) {
  // Filled by the accumulators' BeforePost during a built-in import, as pairs of accumulator key
  // and area key.
  const auto& Reinicios = Editor(Tela).ReiniciosImportados;
  if (Reinicios.empty()) return true;
  TKvClientDataSet& Areas = Dados(Tela, "cdsAreasRelatorio");
  TKvClientDataSet& Acumuladores = Dados(Tela, "cdsAcumuladoresRelatorio");
  // The accumulators dataset shows the rows of the current area, so each area has to be visited to
  // find them. For the pair (12, 30), Locate fails until the walk reaches the area that holds
  // accumulator 12, and there 30 is written.
  for (Areas.First(); !Areas.Eof(); Areas.Next())
    for (const auto& [Acumulador, Area] : Reinicios)
      if (Acumuladores.Locate("PK", {TValor::Inteiro32(Acumulador)}, 0)) {
        Acumuladores.Edit();
        Acumuladores.FieldByName("FK_AREAAREINICIALIZAR").SetAsInteger(Area);
        Acumuladores.Post();
      }
  return AplicaComTransacao(Tela.DataSet());
}

std::string TextoExportacao(TTelaGenerica& Tela) {
  const bool Sistema = DoSistema(Tela);
  std::string Texto;
  const auto Secao = [&](TClientDataSet& D, const char* Nome, const std::vector<std::string>& Vazios,
                         const char* Generator, bool SoAtual, const char* Mestre, const char* Ligacao) {
    // A built-in layout keeps its own keys, so no generator, master or link is named. A user
    // layout names them so that its rows can receive new keys and be tied to their new parents.
    // Importa tells the two apart by the header this leaves in the text.
    if (Sistema) ExportaDataSetTexto(D, Nome, {}, "", SoAtual, "", "", Texto);
    else ExportaDataSetTexto(D, Nome, Vazios, Generator, SoAtual, Mestre, Ligacao, Texto);
  };
  Secao(Tela.DataSet(), "cdsCadConfigRelatorios", {"Pk", "Codigo"}, "G_LayoutsCustomizados", true, "", "");
  Secao(Dados(Tela, "cdsOrdemRelatorio"), "cdsOrdemRelatorio", {"Pk"}, "G_OrdemRelatorio", false,
        "cdsCadConfigRelatorios", "Fk_LayOutsCustomizados");
  TKvClientDataSet& Areas = Dados(Tela, "cdsAreasRelatorio");
  // The loop moves the current area, so its position is kept and restored. Record numbers start at
  // 1, which leaves 0 free to mean that there was none.
  const int Atual = Areas.IsEmpty() ? 0 : Areas.RecNo();
  // Each area is followed at once by its own items and accumulators, so on import the parent comes
  // before its rows. Two areas give eight sections: the layout, the sort entries and three for
  // each area.
  for (Areas.First(); !Areas.Eof(); Areas.Next()) {
    Secao(Areas, "cdsAreasRelatorio", {"Pk", "NomeTipoAreaRelatorio", "NomeCampoQuebra"}, "G_AreasRelatorio", true,
          "cdsCadConfigRelatorios", "Fk_LayOutsCustomizados");
    Secao(Dados(Tela, "cdsCamposRelatorios"), "cdsCamposRelatorios", {"Pk"}, "G_CamposRelatorio", false,
          "cdsAreasRelatorio", "Fk_AreasRelatorio");
    Secao(Dados(Tela, "cdsAcumuladoresRelatorio"), "cdsAcumuladoresRelatorio", {"Pk"}, "G_AcumuladoresRelatorio", false,
          "cdsAreasRelatorio", "Fk_AreasRelatorio");
  }
  if (Atual) Areas.SetRecNo(Atual);
  return Texto;
}

// "2" and "5" become "2, 5", and an empty list gives an empty text.
std::string Juntos(const std::vector<std::string>& Nomes) {
  std::string Texto;
  for (const std::string& Nome : Nomes) Texto += (Texto.empty() ? "" : ", ") + Nome;
  return Texto;
}

}  // namespace

// The maintainer's keys come from the system's generators, and the
// maintainer types the code.
void LeMantenedor(TTelaGenerica& Tela) {
  if (!Mantenedor(Tela)) return;
  // An ordinary user returns above and keeps the generators of the definition. These calls replace
  // them for as long as the screen is open.
  Tela.Barra().SetGenerator("G_KV_LAYOUTSCUSTOMIZADOS");
  // With no table named, the code is no longer numbered automatically.
  Tela.Barra().AtribuiTabelaNumeroAutomatica("");
  // Cutting the first two characters removes the "G_", so G_AREASRELATORIO becomes
  // G_KV_AREASRELATORIO. A new detail's generator must begin the same way.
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
  // The flag is set at insertion by who is working, and DoSistema reads it later to decide whether
  // others may alter or delete the layout.
  Tela.DataSet().FieldByName("FlagSistema").SetAsString(Mantenedor(Tela) ? "S" : "N");
}

void NovaOrdem(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Dados(Tela, "cdsOrdemRelatorio");
  // A new entry starts as no break, and ConfereQuebra will not accept it in an area until Quebra
  // is "S".
  D.FieldByName("Quebra").SetAsString("N");
  D.FieldByName("Descendente").SetAsString("N");
}

void NovaArea(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Dados(Tela, "cdsAreasRelatorio");
  D.FieldByName("AlturaLinha").SetAsInteger(1);
  D.FieldByName("InibeSeCamposVazios").SetAsString("S");
  D.FieldByName("IniciaAreaEmNovaLinha").SetAsString("S");
}

void NovoItem(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Dados(Tela, "cdsCamposRelatorios");
  for (const char* Campo : {"SeparadorMilhar", "ZerosAEsquerda", "Ano4Digitos"}) D.FieldByName(Campo).SetAsString("N");
  D.FieldByName("Fk_TipoCampo").SetAsInteger(2);
}

void CarregaCamposSelect(TTelaGenerica& Tela) {
  std::vector<std::string>& Nomes = Editor(Tela).CamposSelect;
  Nomes.clear();
  // An empty dataset or an unset report type gives 0. The names then stay empty, and both combo
  // boxes are emptied further down.
  const int Tipo = Tela.DataSet().IsEmpty() ? 0 : Tela.DataSet().FieldByName("Fk_SelectsRelatorios").AsInteger();
  if (Tipo != 0) {
    auto Tipos = ConsultaTela("Cadastros.SqlSelectRelatorio");
    Tipos->Params.ParamByName("Pk").Value = TValor::Inteiro32(Tipo);
    Tipos->Abre();
    if (!Tipos->IsEmpty()) {
      std::vector<std::string> Expressoes;
      // The SQL is put in upper case before it is split, so the names arrive in the form
      // FormulaValida compares. The expressions are a second result that is not needed here.
      ListaCamposSelect(Utf8::Maiusculas(Tipos->FieldByName("TextoSql").AsString()), Expressoes, Nomes);
      // A purpose of 0 means that the report type has no user fields to add. Otherwise a field
      // called cor enters the list as MD_COR, the prefix keeping it apart from the select's own
      // columns.
      if (const int Finalidade = Tipos->FieldByName("Fk_FinalidadeCamposMD").AsInteger(); Finalidade != 0) {
        auto Campos = ConsultaTela("Cadastros.CamposMDDoRelatorio");
        Campos->Params.ParamByName("Finalidade").Value = TValor::Inteiro32(Finalidade);
        Campos->Abre();
        for (Campos->First(); !Campos->Eof(); Campos->Next())
          Nomes.push_back("MD_" + Utf8::Maiusculas(Texto(*Campos, "NomeCampo")));
      }
    }
  }
  // The column of the row shown, among the new choices.
  for (const auto& [Nome, DataSet] : {std::pair{"DBCBNomeCampoOrdem", "cdsOrdemRelatorio"},
                                      std::pair{"DBCBNomeCampoCampos", "cdsCamposRelatorios"}}) {
    auto* Escolha = dynamic_cast<TKvCustomDbComboBox1*>(Tela.FindComponent(Nome));
    // The items are replaced first and the row's value is put back afterwards, so the box goes on
    // showing what the row holds.
    Escolha->AtribuiItems(Nomes);
    TKvClientDataSet& D = Dados(Tela, DataSet);
    if (D.Active() && !D.IsEmpty()) Escolha->AtribuiText(D.FieldByName("NomeCampo").AsString());
  }
}

void CarregaAcumuladores(TTelaGenerica& Tela) {
  auto& Lista = Editor(Tela).Acumuladores;
  Lista.clear();
  TKvClientDataSet& Areas = Dados(Tela, "cdsAreasRelatorio");
  TKvClientDataSet& Acumuladores = Dados(Tela, "cdsAcumuladoresRelatorio");
  // Walking the areas would disturb one being edited, so nothing is read then. The list has
  // already been cleared at this point and stays empty.
  if (!Areas.Active() || Areas.State() != TDataSetState::dsBrowse || Areas.IsEmpty()) return;
  const int Atual = Areas.RecNo();
  // Moving to an area brings up its own accumulators, hence the two loops. The area shown before
  // is restored at the end.
  for (Areas.First(); !Areas.Eof(); Areas.Next())
    for (Acumuladores.First(); !Acumuladores.Eof(); Acumuladores.Next())
      Lista.emplace_back(Acumuladores.Pk(), Texto(Acumuladores, "Nome"));
  Areas.SetRecNo(Atual);
}

void AcumuladorGravado(TTelaGenerica& Tela) {
  auto& Lista = Editor(Tela).Acumuladores;
  TKvClientDataSet& D = Dados(Tela, "cdsAcumuladoresRelatorio");
  const int Pk = D.Pk();
  // Looked up by key, so that a renamed accumulator replaces its old name: (7, TOTAL) posted as
  // SALDO becomes (7, SALDO), and formulas naming TOTAL are refused from then on.
  const auto It = std::find_if(Lista.begin(), Lista.end(), [Pk](const auto& A) { return A.first == Pk; });
  if (It == Lista.end()) Lista.emplace_back(Pk, Texto(D, "Nome"));
  else It->second = Texto(D, "Nome");
}

// 79 or 111 characters, portrait or landscape; 131 or 191 compressed.
void MostraColunas(TTelaGenerica& Tela) {
  TCadConfigRelatorios& E = Editor(Tela);
  if (!E.EDColunas) return;
  // Reads the boxes and not the dataset, so the width follows the click itself. A box that is not
  // found counts as unchecked.
  const auto Marcado = [&Tela](const char* Nome) {
    const auto* Caixa = dynamic_cast<TCustomCheckBox*>(Tela.FindComponent(Nome));
    return Caixa && Caixa->Checked();
  };
  const bool Paisagem = Marcado("DBCKPaisagem");
  const int Colunas = Marcado("DBCKImprimeCompactado") ? (Paisagem ? 191 : 131) : (Paisagem ? 111 : 79);
  E.EDColunas->SetText(std::to_string(Colunas));
}

void ConfereCalculadoItem(TTelaGenerica& Tela) { ConfereFormula(Tela, "cdsCamposRelatorios", "CalculadoNumerico", true); }

void ConfereExpressaoAcumulador(TTelaGenerica& Tela) {
  ConfereFormula(Tela, "cdsAcumuladoresRelatorio", "ExpressaoAAcumular", true);
}

void ConfereCampoOrdenacao(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Dados(Tela, "cdsOrdemRelatorio");
  // There is no conflict while either of the two fields is empty. When both are filled, the answer
  // yes clears the calculated one and any other answer holds the focus here.
  if (D.State() == TDataSetState::dsBrowse || Texto(D, "NomeCampo").empty() || Texto(D, "Calculado").empty()) return;
  if (Mensagem(PerguntaExclusivos("Ordenação Calculada"), 3) == mrYes) return D.FieldByName("Calculado").Clear();
  Tela.MantemFoco();
}

void ConfereOrdenacaoCalculada(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Dados(Tela, "cdsOrdemRelatorio");
  if (D.State() == TDataSetState::dsBrowse) return;
  const std::string Formula = Texto(D, "Calculado");
  if (Formula.empty()) return;
  // Accumulators are not accepted in a sort formula, just the names of the report's select. The
  // formula is checked before the conflict with the sort field, so the user is not asked to give
  // up that field for an invalid expression.
  if (!FormulaValida(Editor(Tela), Formula, false)) {
    Mensagem("Expressão Inválida.", 1);
    return Tela.MantemFoco();
  }
  if (Texto(D, "NomeCampo").empty()) return;
  if (Mensagem(PerguntaExclusivos("Campo de Ordenação"), 3) == mrYes) return D.FieldByName("NomeCampo").Clear();
  Tela.MantemFoco();
}

void ConfereLinha(TTelaGenerica& Tela) {
  TKvClientDataSet& Itens = Dados(Tela, "cdsCamposRelatorios");
  if (Itens.State() == TDataSetState::dsBrowse) return;
  if (Itens.FieldByName("Linha").AsInteger() <= Dados(Tela, "cdsAreasRelatorio").FieldByName("AlturaLinha").AsInteger())
    return;
  Mensagem("Linha maior que a altura em linhas da area.", 1);
  Tela.MantemFoco();
}

void ExclueOrdem(TTelaGenerica& Tela) {
  TKvClientDataSet& Ordens = Dados(Tela, "cdsOrdemRelatorio");
  TKvClientDataSet& Areas = Dados(Tela, "cdsAreasRelatorio");
  if (Ordens.IsEmpty()) return;
  // An item's edit leaves its area in edit.
  Areas.CheckBrowseMode();
  // The key is taken once, before the areas are read. The loop stops at the first area that breaks
  // on it, and an area without a link reads as 0.
  const int Pk = Ordens.Pk();
  bool Usada = false;
  for (int I = 1; I <= Areas.RecordCount() && !Usada; ++I)
    Areas.LeRegistro(I, [&] { Usada = Areas.FieldByName("Fk_OrdemRelatorio").AsInteger() == Pk; });
  if (!Usada) return;
  Mensagem("Ordem já possui área de quebra cadastrada.", 1);
  // Returning normally lets the button delete the entry, so this interruption is what keeps an
  // entry in use.
  dynamic_cast<TKvCustomButtonDetalhe&>(*Tela.FindComponent("BtnExclueOrdem")).InterrompeProcesso();
}

void ConfereQuebra(TTelaGenerica& Tela) {
  TKvClientDataSet& Areas = Dados(Tela, "cdsAreasRelatorio");
  if (Areas.State() == TDataSetState::dsBrowse) return;
  const int Tipo = Areas.FieldByName("Fk_TipoAreaRelatorio").AsInteger();
  TField& Quebra = Areas.FieldByName("Fk_OrdemRelatorio");
  // Null and 0 both count as no break.
  const bool Vazia = Quebra.IsNull() || Quebra.AsInteger() == 0;
  // Types 3 and 5 are the start and end of a break and must name a sort entry. The others must
  // not, and a link left over from an earlier type is cleared.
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
  TKvClientDataSet& Ordens = Dados(Tela, "cdsOrdemRelatorio");
  // Stays false when the key belongs to none of the layout's sort entries, so an unknown key is
  // refused with the same message as an entry that is not marked as a break.
  bool DeQuebra = false;
  for (int I = 1; I <= Ordens.RecordCount(); ++I)
    Ordens.LeRegistro(I, [&] {
      if (Ordens.Pk() == Quebra.AsInteger()) DeQuebra = Ordens.FieldByName("Quebra").AsString() == "S";
    });
  if (DeQuebra) return;
  Mensagem("Somente serão aceitos campos definidos como \"Quebra\"", 1);
  Tela.MantemFoco();
}

// The items to move are chosen before any moves, so that the order by line
// and column, which each move changes, cannot move one twice.
void Reposiciona(TTelaGenerica& Tela) {
  TTelaGenerica::TDetalhe& Itens = *Tela.Detalhe("Campos");
  // Needs the layout in edit and no item open, because the loop below edits and posts items
  // itself.
  if (Tela.Barra().Modo() == 0 || Itens.Barra->EditandoItem()) return;
  bool Linhas = true;
  int Quantidade = 0, LinhaDe = 0, LinhaAte = 0, ColunaDe = 0, ColunaAte = 0;
  // The dialog fills the variables passed to it. A false result leaves the items untouched.
  if (!AbreLibReposicionaLinhaColuna2(&Tela, Linhas, Quantidade, LinhaDe, LinhaAte, ColunaDe, ColunaAte)) return;
  TKvClientDataSet& D = Itens.DataSet;
  if (D.IsEmpty()) return;
  const int Atual = D.Pk();
  std::vector<int> Movidos;
  for (int I = 1; I <= D.RecordCount(); ++I)
    D.LeRegistro(I, [&] {
      const int Linha = D.FieldByName("Linha").AsInteger();
      const int Coluna = D.FieldByName("Coluna").AsInteger();
      if (Linha < LinhaDe || Linha > LinhaAte || Coluna < ColunaDe || Coluna > ColunaAte) return;
      if (!Linhas || Linha != 999) Movidos.push_back(D.Pk());
    });
  const char* Campo = Linhas ? "Linha" : "Coluna";
  for (const int Pk : Movidos) {
    // Earlier moves may have changed the order, so each item is found again by its key and not by
    // its position.
    D.Locate("PK", {TValor::Inteiro32(Pk)}, 0);
    D.Edit();
    D.FieldByName(Campo).SetAsInteger(D.FieldByName(Campo).AsInteger() + Quantidade);
    D.Post();
  }
  D.Locate("PK", {TValor::Inteiro32(Atual)}, 0);
}

void Duplica(TTelaGenerica& Tela) {
  if (Tela.DataSet().IsEmpty() || Mensagem("Confirma Duplicação de Configuração?", 3) != mrYes) return;
  // The current record is refreshed before the copy is asked for, and nothing is copied if that
  // fails.
  if (!Tela.Barra().AtualizaRegistroAtual()) return;
  TKvClientDataSet& Copia = Editor(Tela).cdsCopiaConfigRelatorios;
  Copia.Close();
  Copia.Params.ParamByName("IPKCONFIGRELATORIO").Value = TValor::Inteiro32(Tela.DataSet().Pk());
  // The flag depends on who makes the copy and not on the layout copied, so an ordinary user sends
  // "N" even for a built-in one.
  Copia.Params.ParamByName("CFLAGSISTEMA").Value = TValor::Texto(Mantenedor(Tela) ? "S" : "N");
  // Opening the dataset is what runs the copy on the server. Its single answer is the new layout's
  // key, which is read before closing and then used to show the copy.
  Copia.Abre();
  const int Nova = Copia.FieldByName("IRESULT").AsInteger();
  Copia.Close();
  Tela.Barra().VaiParaRegistro(Nova, true);
}

void Exporta(TTelaGenerica& Tela) {
  // The text is taken from the datasets, so it must not include a half-made edit. Hence browsing
  // is required and the record is refreshed first.
  if (Tela.DataSet().IsEmpty() || Tela.Barra().Modo() != 0 || !Tela.Barra().AtualizaRegistroAtual()) return;
  TLibSalvaArquivo Dialogo(&Tela, "Exportar no arquivo:", FiltroTexto, 1, "txt",
                           "Configuração de Relatório " + LimpaNomeArquivo(Texto(Tela.DataSet(), "Codigo")));
  std::string Arquivo;
  if (!SalvaArquivoSobrepondo(Dialogo, Arquivo)) return;
  // The whole text is built before the file is opened, so an error while building it leaves an
  // existing file as it was.
  const std::string Conteudo = TextoExportacao(Tela);
  std::ofstream Saida(Arquivo, std::ios::binary);
  // Writes are buffered and an error may not show until they are flushed, so the flush is tested
  // as well.
  if (!(Saida << Conteudo) || !Saida.flush()) Mensagem(Arquivo + " não pode ser criado.", 1);
}

void Importa(TTelaGenerica& Tela) {
  if (Tela.Barra().Modo() != 0) return;
  TOpenDialog Dialogo(&Tela);
  Dialogo.Title = "Importar do arquivo:";
  Dialogo.Filter = FiltroTexto;
  Dialogo.FileName = "Configuração de Relatório";
  if (!Dialogo.Execute()) return;
  const std::string Arquivo = Dialogo.FileName;
  if (!std::filesystem::exists(Arquivo)) throw std::runtime_error(Arquivo + " não localizado.");
  std::ifstream Entrada(Arquivo, std::ios::binary);
  std::ostringstream Conteudo;
  // Inserting a stream buffer that yields no characters sets the fail state, so an empty file is
  // refused here with the same message as an unreadable one.
  if (!(Conteudo << Entrada.rdbuf())) throw std::runtime_error(Arquivo + " não pode ser importado.");
  const std::string Texto = Conteudo.str();

  TCadConfigRelatorios& E = Editor(Tela);
  TKvClientDataSet& Layout = Tela.DataSet();
  // The three lists may still hold entries from an earlier import, which would be written or told
  // again.
  E.AreasSemQuebra.clear();
  E.AcumuladoresSemReinicio.clear();
  E.ReiniciosImportados.clear();
  // A built-in layout's file carries its keys and no generator.
  const bool DoUsuario = Texto.find("@@@cdsCadConfigRelatorios-..@@@") == std::string::npos;
  E.ImportandoDoUsuario = DoUsuario;
  E.Importando = true;
  try {
    Tela.Barra().ComControlesDesabilitados([&] {
      // The importer asks for each name it finds. A dataset is handed over, a name that belongs to
      // another component gives a null pointer, and an unknown name gives no value, so the
      // importer can tell the last two apart.
      ImportaConfiguracaoTexto(Texto, [&Tela](const std::string& Nome) -> std::optional<TKvClientDataSet*> {
        if (TKvClientDataSet* D = Tela.DataSetPorNome(Nome)) return D;
        if (Tela.FindComponent(Nome)) return nullptr;
        return std::nullopt;
      });
    });
  } catch (...) {
    // The flag is lowered before the error goes on, or later accumulator posts would still lose
    // their restart area. The open edit is cancelled first and then the changes already posted, so
    // nothing of the failed import stays pending.
    E.Importando = false;
    Layout.Cancel();
    Layout.CancelUpdates();
    throw;
  }
  // Must come before AplicaReinicios. Its posts pass through the same BeforePost, which would
  // otherwise take the restart areas off again.
  E.Importando = false;
  // The apply was refused (and told).
  if (Layout.ChangeCount() > 0) {
    Layout.CancelUpdates();
    return Tela.Barra().ReabrePadrao();
  }
  // The key is taken while the imported layout is still current, since it is needed afterwards to
  // show it.
  const int Nova = Layout.Pk();
  // The layout is already saved by now, so a failure here is told and does not undo it. If the
  // break links are refused, the restart areas are not attempted.
  if (!DoUsuario && (!AplicaQuebras(Tela) || !AplicaReinicios(Tela))) Mensagem("Erro ao Gravar AreasRelatorio.", 1);
  Tela.Barra().VaiParaRegistro(Nova, true);
  if (E.AreasSemQuebra.empty() && E.AcumuladoresSemReinicio.empty()) return;
  std::string Aviso = "Configuração importada sem as ligações com a configuração exportada.";
  // For areas 2 and 5 the notice asks for the break field of "2, 5". Each of the two sentences
  // appears only when its list has entries.
  if (!E.AreasSemQuebra.empty()) Aviso += "\rEscolha o Campo Quebra das áreas: " + Juntos(E.AreasSemQuebra) + ".";
  if (!E.AcumuladoresSemReinicio.empty())
    Aviso += "\rEscolha a Área a Reinicializar dos acumuladores: " + Juntos(E.AcumuladoresSemReinicio) + ".";
  Mensagem(Aviso, 2);
}

void GravaQuebras(TTelaGenerica& Tela) {
  // Called before the save's commit, where interrupting the button keeps the layout from being
  // committed without its break links.
  if (!AplicaQuebras(Tela)) dynamic_cast<TBtnGrava&>(*Tela.Barra().BotaoGrava()).InterrompeProcesso();
}

void LimpaQuebras(TTelaGenerica& Tela) {
  TKvClientDataSet& Areas = Editor(Tela).cdsAreasRelatorioAuxDelecao;
  Areas.Close();
  // The layout's key selects the areas, which are read anew from the server and not taken from the
  // screen's nested rows.
  Areas.Params.ParamByName("FK_LAYOUTSCUSTOMIZADOS").Value = TValor::Inteiro32(Tela.DataSet().Pk());
  Areas.Abre();
  for (Areas.First(); !Areas.Eof(); Areas.Next()) {
    // Areas without a link are passed over, so they do not add to the changes sent. With no links
    // at all, nothing is applied.
    if (Areas.FieldByName("FK_ORDEMRELATORIO").IsNull()) continue;
    Areas.Edit();
    Areas.FieldByName("FK_ORDEMRELATORIO").Clear();
    Areas.Post();
  }
  if (Areas.ChangeCount() == 0 || Areas.ApplyUpdates(0) == 0) return;
  // The refused changes are dropped so they do not stay pending in this dataset. The exception
  // then tells the caller, the layout's BeforeDelete, that the links are still there.
  Areas.CancelUpdates();
  throw std::runtime_error("Erro ao Gravar AreasRelatorio.");
}

}  // namespace RegrasConfigRelatorios
