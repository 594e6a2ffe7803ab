/*
 * Runs the text label layout editor: defaults for new records, checks on leaving a value, moving
 * fields in bulk, duplicating, exporting and importing. The checks read the screen's layout and
 * field datasets and share one helper that shows the message and holds the focus. Duplicating is
 * done by a server provider, while export and import carry the layout and its details through one
 * text. Moving fields needs the toolbar in a mode other than 0; duplicate, export and import need
 * mode 0.
 */
#include "forms/cadastros/CadConfiguracaoEtiquetasRegras.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomButtonDetalhe.h"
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
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesSql.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"

namespace RegrasConfiguracaoEtiquetas {

namespace {

constexpr int PadraoTexto = 1;

int Inteiro(TClientDataSet& D, const char* Campo) {
  const TField& F = D.FieldByName(Campo);
  return F.IsNull() ? 0 : static_cast<int>(F.AsFloat());
}

TKvClientDataSet& Campos(TTelaGenerica& Tela) { return Tela.Detalhe("Campos")->DataSet; }

// Shows the message and keeps the focus on the value when Recusa holds.
void Confere(TTelaGenerica& Tela, TClientDataSet& D, bool Recusa, const char* Texto) {
  // Browse is the one state that skips the check, since no value is being entered then.
  if (D.State() == TDataSetState::dsBrowse || !Recusa) return;
  Mensagem(Texto, 1);
  Tela.MantemFoco();
}

void ConfereMargem(TTelaGenerica& Tela, const char* Campo) {
  TKvClientDataSet& L = Tela.DataSet();
  // With 66 lines per page a margin of 66 passes and 67 is refused. An empty page length counts as
  // 0, so a positive margin is then refused.
  Confere(Tela, L, Inteiro(L, Campo) > Inteiro(L, "LINHASPORPAGINA"), "Valor maior que Quantidade Linhas da Página.");
}

// The server answers "S" only to the system maintainer's session.
std::string FlagSistema(TTelaGenerica& Tela) {
  TKvClientDataSet Quem;
  Quem.RemoteServer = &Tela.Modulo();
  Quem.ProviderName = "dspUsuarioMantenedor";
  // The parameters come from the provider, so they must be fetched before CMANTENEDOR can be set.
  Quem.FetchParams();
  Quem.Params.ParamByName("CMANTENEDOR").Value = TValor::Texto("S");
  Quem.Abre();
  return Quem.FieldByName("MANTENEDOR").AsString() == "S" ? "S" : "N";
}

}  // namespace

// Parses the label type's stored select for its column names, then appends the user fields of its
// purpose. A type that is not found gives an empty list, so a formula can then use just the two
// built-in names of ConfereExpressao.
std::vector<std::string> NomesDoTipo(int TipoEtiqueta) {
  std::vector<std::string> Nomes;
  auto Tipo = ConsultaTela("Cadastros.SqlTipoEtiqueta");
  Tipo->Params.ParamByName("PK").Value = TValor::Inteiro32(TipoEtiqueta);
  Tipo->Abre();
  if (Tipo->IsEmpty()) return Nomes;
  std::vector<std::string> Expressoes;
  // The select is upper-cased before it is split because ConfereExpressao looks for an exact match
  // with an upper-cased name.
  ListaCamposSelect(Utf8::Maiusculas(Tipo->FieldByName("TEXTOSQL").AsString()), Expressoes, Nomes);
  for (std::string& N : Nomes) N = Utf8::Apara(N);
  const TField& Finalidade = Tipo->FieldByName("FK_FINALIDADECAMPOSMD");
  if (!Finalidade.IsNull() && Finalidade.AsInteger() != 0) {
    auto MD = ConsultaTela("Cadastros.CamposMDDaEtiqueta");
    MD->Params.ParamByName("FINALIDADE").Value = TValor::Inteiro32(Finalidade.AsInteger());
    MD->Abre();
    // A user field stored as "Peso " enters the list as "MD_PESO".
    for (MD->First(); !MD->Eof(); MD->Next())
      Nomes.push_back("MD_" + Utf8::Maiusculas(Utf8::Apara(MD->FieldByName("NomeCampo").AsString())));
  }
  return Nomes;
}

void SoEtiquetasDeTexto(TTelaGenerica& Tela) {
  if (TParam* P = Tela.DataSet().Params.FindParam("iFK_PadraoEtiqueta")) P->Value = TValor::Inteiro32(PadraoTexto);
}

void ConfereTipoEtiqueta(TTelaGenerica& Tela) {
  if (Inteiro(Tela.DataSet(), "FK_TIPOETIQUETA") != 0) return;
  Mensagem("Tipo da Etiqueta não definido.", 1);
  Tela.Detalhe("Campos")->Barra->Botao(TKvCustomToolBarDetalhe::bInclue)->InterrompeProcesso();
  if (TWinControl* Tipo = Tela.ControleDoCampo("FK_TIPOETIQUETA")) Tela.FocusControl(Tipo);
}

// Type 1 leaves both groups of settings locked in HabilitaPeloTipoDado, where 2 unlocks the number
// settings and 3 the year setting. The graphic label rules call this too and then add their own
// defaults.
void NovoCampo(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Campos(Tela);
  for (const char* Zero : {"INTEIROS", "DECIMAIS", "POSICAOINICIAL", "POSICAOFINAL"}) C.FieldByName(Zero).SetAsInteger(0);
  C.FieldByName("SEPARADORMILHAR").SetAsString("S");
  C.FieldByName("ZEROSAESQUERDA").SetAsString("N");
  C.FieldByName("ANO4DIGITOS").SetAsString("N");
  C.FieldByName("FK_TIPOCAMPO").SetAsInteger(1);
  C.FieldByName("FK_FORMATOIMPRESSAOCAMPO").SetAsInteger(1);
}

void ConfereAltura(TTelaGenerica& Tela) {
  TKvClientDataSet& L = Tela.DataSet();
  Confere(Tela, L, Inteiro(L, "ALTURA") > Inteiro(L, "LINHASPORPAGINA"), "Altura maior que Quantidade Linhas da Página.");
}

void ConfereLargura(TTelaGenerica& Tela) {
  TKvClientDataSet& L = Tela.DataSet();
  const int Largura = Inteiro(L, "LARGURA");
  // 0 and 244 are both accepted; -1 and 245 are refused.
  Confere(Tela, L, Largura > 244 || Largura < 0, "Tamanho Limite = 244");
}

void ConfereMargemSuperior(TTelaGenerica& Tela) { ConfereMargem(Tela, "MARGEMSUPERIOR"); }

void ConfereMargemInferior(TTelaGenerica& Tela) { ConfereMargem(Tela, "MARGEMINFERIOR"); }

void ConfereLinha(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Campos(Tela);
  Confere(Tela, C, Inteiro(C, "LINHA") > Inteiro(Tela.DataSet(), "ALTURA"), "Linha maior a Altura da Etiqueta");
}

void ConfereColuna(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Campos(Tela);
  Confere(Tela, C, Inteiro(C, "COLUNA") > Inteiro(Tela.DataSet(), "LARGURA"), "Coluna maior que a Largura da Etiqueta");
}

void ConferePosicaoFinal(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Campos(Tela);
  // Equal positions pass, which lets through the pair of zeros set by NovoCampo.
  Confere(Tela, C, Inteiro(C, "POSICAOFINAL") < Inteiro(C, "POSICAOINICIAL"), "Posicao Inicial maior que Posicao Final.");
}

void ConfereExpressao(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Campos(Tela);
  if (C.State() == TDataSetState::dsBrowse) return;
  const std::string Formula = C.FieldByName("EXPRESSAO").AsString();
  if (Utf8::Apara(Formula).empty()) return;
  const std::vector<std::string> Nomes = NomesDoTipo(Inteiro(Tela.DataSet(), "FK_TIPOETIQUETA"));
  const TKvInterpretador Interpretador;
  const bool Valida = Interpretador.ValidaIdentificadores(Formula, [&Nomes](const std::string& Nome) {
    const std::string N = Utf8::Maiusculas(Utf8::Apara(Nome));
    // The two built-in names are accepted whatever the label type; other names must be in the
    // type's list. The name is trimmed and upper-cased first, so case and outer blanks do not
    // matter.
    return N == "TOTALETIQUETAS" || N == "NUMEROETIQUETA" || std::find(Nomes.begin(), Nomes.end(), N) != Nomes.end();
  });
  Confere(Tela, C, !Valida, "Expressão Inválida.");
}

void Reposiciona(TTelaGenerica& Tela) {
  TTelaGenerica::TDetalhe& Itens = *Tela.Detalhe("Campos");
  if (Tela.Barra().Modo() == 0 || Itens.Barra->EditandoItem()) return;
  bool Linhas = true;
  int Quantidade = 0, LinhaDe = 0, LinhaAte = 0, ColunaDe = 0, ColunaAte = 0;
  if (!AbreLibReposicionaLinhaColuna2(&Tela, Linhas, Quantidade, LinhaDe, LinhaAte, ColunaDe, ColunaAte)) return;
  TKvClientDataSet& D = Itens.DataSet;
  if (D.IsEmpty()) return;
  const int Atual = D.FieldByName("PK").AsInteger();
  // Moving a field changes its place in the order: the keys are taken first.
  std::vector<int> Chaves;
  for (D.First(); !D.Eof(); D.Next()) {
    const int Linha = Inteiro(D, "LINHA"), Coluna = Inteiro(D, "COLUNA");
    if (Linha < LinhaDe || Linha > LinhaAte || Coluna < ColunaDe || Coluna > ColunaAte) continue;
    if (Linhas && Linha == 999) continue;
    Chaves.push_back(D.FieldByName("PK").AsInteger());
  }
  for (const int Chave : Chaves) {
    D.Locate("PK", {TValor::Inteiro32(Chave)}, 0);
    const char* Campo = Linhas ? "LINHA" : "COLUNA";
    const int Valor = Inteiro(D, Campo);
    D.Edit();
    D.FieldByName(Campo).SetAsInteger(Valor + Quantidade);
    D.Post();
  }
  D.Locate("PK", {TValor::Inteiro32(Atual)}, 0);
}

void Duplica(TTelaGenerica& Tela) {
  if (Tela.Barra().Modo() != 0 || Tela.DataSet().IsEmpty()) return;
  if (Mensagem("Confirma Duplicação de Configuração?", 3, bmNao) != mrYes) return;
  Tela.Barra().AtualizaRegistroAtual();
  TKvClientDataSet Copia;
  Copia.RemoteServer = &Tela.Modulo();
  Copia.ProviderName = "dspCopiaConfigEtiquetas";
  Copia.FetchParams();
  Copia.Params.ParamByName("IPKCONFIGETIQUETA").Value = TValor::Inteiro32(Tela.DataSet().FieldByName("PK").AsInteger());
  Copia.Params.ParamByName("CFLAGSISTEMA").Value = TValor::Texto(FlagSistema(Tela));
  // Opening this dataset is what makes the server copy the layout. IRESULT is the key of the copy,
  // and an empty answer leaves the screen where it is.
  Copia.Abre();
  if (!Copia.IsEmpty()) Tela.Barra().VaiParaRegistro(Copia.FieldByName("IRESULT").AsInteger(), true);
}

namespace {

const char* const FiltroTexto = "Documento de Texto (TXT)|*.txt";

// Builds the transfer text in the order layout, fields, images, with one string passed through the
// calls. The detail calls name cdsConfiguracaoEtiquetas and the foreign key column, which tie
// their rows to the layout.
std::string TextoExportacao(TTelaGenerica& Tela) {
  std::string Texto;
  const bool Termica = Tela.Definicao().Classe == "TLibCadConfigEtiquetasCodBarras";
  const std::vector<std::string> VaziosLayout =
      Termica ? std::vector<std::string>{"Pk", "Codigo"} : std::vector<std::string>{"Pk", "Codigo", "DescricaoTipoEtiqueta"};
  ExportaDataSetTexto(Tela.DataSet(), "cdsConfiguracaoEtiquetas", VaziosLayout, "G_ConfiguracaoEtiquetas", true, "", "",
                      Texto);
  ExportaDataSetTexto(Campos(Tela), "cdsCamposEtiqueta", {"Pk"}, "G_CamposEtiqueta", false, "cdsConfiguracaoEtiquetas",
                      "Fk_ConfiguracaoEtiquetas", Texto);
  // The Imagens detail is optional; without it the text ends after the fields.
  if (TTelaGenerica::TDetalhe* Itens = Tela.Detalhe("Imagens"))
    ExportaDataSetTexto(Itens->DataSet, "cdsImagensEtiqueta", {"Pk", "FK_Imagens", "Imagem"}, "G_ImagensEtiquetas",
                        false, "cdsConfiguracaoEtiquetas", "Fk_ConfiguracaoEtiquetas", Texto);
  return Texto;
}

}  // namespace

void HabilitaPeloTipoDado(TTelaGenerica& Tela) {
  TTelaGenerica::TDetalhe& Itens = *Tela.Detalhe("Campos");
  if (!Itens.Barra->EditandoItem()) return;
  const int Tipo = Inteiro(Itens.DataSet, "FK_TIPOCAMPO");
  for (const char* Campo : {"INTEIROS", "DECIMAIS", "SEPARADORMILHAR", "ZEROSAESQUERDA"})
    Itens.Controles.at(Campo)->SetEnabled(Tipo == 2);
  Itens.Controles.at("ANO4DIGITOS")->SetEnabled(Tipo == 3);
}

void MudaTipoDado(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Campos(Tela);
  if (C.State() == TDataSetState::dsBrowse) return;
  const int Tipo = Inteiro(C, "FK_TIPOCAMPO");
  // Values the new type does not use go back to those NovoCampo sets, so switching from number to
  // text leaves no old digits in the record. The separator's neutral value is "S", not "N".
  if (Tipo != 2) {
    C.FieldByName("INTEIROS").SetAsInteger(0);
    C.FieldByName("DECIMAIS").SetAsInteger(0);
    C.FieldByName("SEPARADORMILHAR").SetAsString("S");
    C.FieldByName("ZEROSAESQUERDA").SetAsString("N");
  }
  if (Tipo != 3) C.FieldByName("ANO4DIGITOS").SetAsString("N");
  HabilitaPeloTipoDado(Tela);
}

void Exporta(TTelaGenerica& Tela) {
  // The tests run left to right, so the record is brought up to date only when there is one and
  // the toolbar is in mode 0.
  if (Tela.DataSet().IsEmpty() || Tela.Barra().Modo() != 0 || !Tela.Barra().AtualizaRegistroAtual()) return;
  TLibSalvaArquivo Dialogo(&Tela, "Exportar no arquivo:", FiltroTexto, 1, "txt",
                           "Configuração de Etiquetas " +
                               LimpaNomeArquivo(Tela.DataSet().FieldByName("DESCRICAO").AsString()));
  std::string Arquivo;
  if (!SalvaArquivoSobrepondo(Dialogo, Arquivo)) return;
  const std::string Conteudo = TextoExportacao(Tela);
  // Binary mode writes the bytes as built, with no line break translation on Windows.
  std::ofstream Saida(Arquivo, std::ios::binary);
  // The flush pushes buffered bytes out, so a full disk is noticed here instead of being lost in
  // the destructor.
  if (!(Saida << Conteudo) || !Saida.flush()) Mensagem(Arquivo + " não pode ser criado.", 1);
}

void Importa(TTelaGenerica& Tela) {
  if (Tela.Barra().Modo() != 0) return;
  const bool Termica = Tela.Definicao().Classe == "TLibCadConfigEtiquetasCodBarras";
  TOpenDialog Dialogo(&Tela);
  Dialogo.Title = "Importar do arquivo:";
  Dialogo.Filter = FiltroTexto;
  Dialogo.FileName = Termica ? "" : "Configuração de Etiquetas";
  if (!Dialogo.Execute()) return;
  const std::string Arquivo = Dialogo.FileName;
  if (!std::filesystem::exists(Arquivo)) throw std::runtime_error(Arquivo + " não localizado.");
  std::ifstream Entrada(Arquivo, std::ios::binary);
  std::ostringstream Conteudo;
  // Inserting a stream buffer that yields no characters sets the fail state, so an empty file is
  // refused here too, as is one that could not be opened.
  if (!(Conteudo << Entrada.rdbuf())) throw std::runtime_error(Arquivo + " não pode ser importado.");
  TKvClientDataSet& Layout = Tela.DataSet();
  try {
    Tela.Barra().ComControlesDesabilitados([&] {
      // The answer has three forms: a dataset of the screen, null for a component that is not
      // found as a dataset, and no value for a name the screen does not know.
      ImportaConfiguracaoTexto(Conteudo.str(), [&Tela](const std::string& Nome) -> std::optional<TKvClientDataSet*> {
        if (TKvClientDataSet* D = Tela.DataSetPorNome(Nome)) return D;
        if (Tela.FindComponent(Nome)) return nullptr;
        return std::nullopt;
      });
    });
  } catch (...) {
    // The row being entered is cancelled first, then the changes already logged, and the error
    // goes on to the caller.
    Layout.Cancel();
    Layout.CancelUpdates();
    throw;
  }
  // The apply was refused (and told).
  if (Layout.ChangeCount() > 0) {
    // Left in place, the unsaved changes would stay in the dataset and mix with the user's next
    // edit.
    Layout.CancelUpdates();
    Tela.Barra().ReabrePadrao();
    return;
  }
  Tela.Barra().VaiParaRegistro(Layout.FieldByName("PK").AsInteger(), true);
}

}  // namespace RegrasConfiguracaoEtiquetas
