/*
 * Keeps the pieces of a product export layout consistent and moves layouts in and out as text. The
 * combo of the "Campos" detail doubles as the store of column names: NomesDadosProdutos fills it,
 * and both the formula check and the import rely on it. Export writes the layout block and then
 * the pieces block into one text and saves it. Import goes the other way: TextoSeguro checks the
 * whole text and rewrites its headers before ImportaConfiguracaoTexto touches a dataset, and a
 * failure drops the pending changes and reopens the screen. Both start only while the toolbar's
 * Modo() is 0.
 */
#include "forms/produtos/CadConfigExportacaoProdutosRegras.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "Lib/controls/CLibCustomDbComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/KvInterpretador.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibConfiguracaoTexto.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "Lib/printing/LibSalvaArquivo.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/DadosExportacaoProdutos.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Forms.h"
#include "regras/produtos/ExportacaoProdutos.h"

namespace RegrasConfigExportacaoProdutos {

namespace {

constexpr const char* FiltroTextoExportacao = "Documento de Texto (TXT)|*.txt";
// These two names serve both as block names in the text and as keys for DataSetPorNome, so a
// changed name no longer matches the texts already exported.
constexpr const char* DataSetLayout = "cdsConfigExportacaoProdutos";
constexpr const char* DataSetPecas = "cdsCamposExportacaoProduto";
// Each block's header as the form writes it, whatever a file names.
constexpr const char* CabecalhoLayout = "cdsConfigExportacaoProdutos-G_ConfigExportacaoProdutos..";
// After the dash come the generator, the master dataset and the link field, parted by dots; the
// layout has no master, hence its two closing dots. The parts repeat what TextoTransferencia
// passes to ExportaDataSetTexto and must change together with it.
constexpr const char* CabecalhoPecas =
    "cdsCamposExportacaoProduto-G_CamposExportacaoProduto.cdsConfigExportacaoProdutos.FK_ConfigExportacaoProdutos";

TKvClientDataSet& Pecas(TTelaGenerica& Tela) { return Tela.Detalhe("Campos")->DataSet; }

TKvCustomDbComboBox1& ListaCampos(TTelaGenerica& Tela) {
  // A cast to a reference throws when the control is of another class, so callers get a combo and
  // need no null test.
  return dynamic_cast<TKvCustomDbComboBox1&>(*Tela.Detalhe("Campos")->Controles.at("CAMPO"));
}

bool Editando(TClientDataSet& D) { return D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert; }

// The piece's kind Fica kept when it has a value, the two others cleared.
void SoUmTipo(TTelaGenerica& Tela, const char* Fica) {
  TKvClientDataSet& D = Pecas(Tela);
  // An empty value returns before anything is cleared, so passing through a blank control does not
  // erase the kind already filled. With text in TEXTOFIXO, for instance, CAMPO and CALCULADO are
  // cleared.
  if (!Editando(D) || Utf8::Apara(D.FieldByName(Fica).AsString()).empty()) return;
  for (const char* Campo : {"CAMPO", "TEXTOFIXO", "CALCULADO"})
    if (!Utf8::IguaisSemCaixa(Campo, Fica) && !D.FieldByName(Campo).IsNull()) D.FieldByName(Campo).Clear();
}

bool CampoDeDados(const TClientDataSet& D, const std::string& Nome) {
  const TField* F = D.FindField(Nome);
  // Lookup and calculated fields fail the first test and nested datasets the second, so a text can
  // name just plain stored columns.
  return F && F->FieldKind() == TFieldKind::fkData && F->DataType() != TFieldType::ftDataSet;
}

// The transfer text with the form's own headers: a block of another
// dataset, a field its dataset lacks or a first block that is not the
// layout stops the import before anything is read.
std::string TextoSeguro(TTelaGenerica& Tela, const std::string& Texto) {
  // P stands on the "@@@" that opens a header and FimCabecalho on the one that closes it. In
  // "@@@A-B@@@C=1" they are 0 and 6: the header is "A-B", the name "A" and the body starts at 9. A
  // value that held "@@@" would be cut there as a new header.
  std::string Seguro;
  size_t P = Texto.find("@@@");
  if (P == std::string::npos) throw EConfiguracaoTexto("Arquivo sem configuração de exportação de produtos.");
  Seguro = Texto.substr(0, P);
  bool Primeiro = true;
  while (P != std::string::npos) {
    const size_t FimCabecalho = Texto.find("@@@", P + 3);
    if (FimCabecalho == std::string::npos) throw EConfiguracaoTexto("Arquivo sem configuração de exportação de produtos.");
    const std::string Cabecalho = Texto.substr(P + 3, FimCabecalho - P - 3);
    const std::string Nome = Cabecalho.substr(0, Cabecalho.find('-'));
    const bool Layout = Nome == DataSetLayout;
    if (!Layout && Nome != DataSetPecas) throw EConfiguracaoTexto(Nome + " não encontrada.");
    // One test covers two cases: a first block that is not the layout, and a later block that is
    // the layout again. So a text carries one layout, followed by pieces.
    if (Primeiro != Layout) throw EConfiguracaoTexto("Arquivo sem configuração de exportação de produtos.");
    Primeiro = false;
    const size_t Proximo = Texto.find("@@@", FimCabecalho + 3);
    const std::string Corpo = Texto.substr(FimCabecalho + 3, Proximo == std::string::npos ? std::string::npos
                                                                                          : Proximo - FimCabecalho - 3);
    TKvClientDataSet& D = *Tela.DataSetPorNome(Nome);
    size_t Inicio = 0;
    while (Inicio < Corpo.size()) {
      size_t Fim = Corpo.find('\n', Inicio);
      if (Fim == std::string::npos) Fim = Corpo.size();
      const std::string Linha = Corpo.substr(Inicio, Fim - Inicio);
      Inicio = Fim + 1;
      const size_t Igual = Linha.find('=');
      // A line without "=" names no field, so there is nothing to check; it still stays in the
      // body.
      if (Igual == std::string::npos) continue;
      const std::string Campo = Linha.substr(0, Igual);
      if (!CampoDeDados(D, Campo)) throw EConfiguracaoTexto("Campo " + Campo + " não encontrado em " + Nome + ".");
    }
    // The generator and link names come from the constants and not from the text, so a file cannot
    // choose which generator numbers its rows.
    Seguro += std::string("@@@") + (Layout ? CabecalhoLayout : CabecalhoPecas) + "@@@" + Corpo;
    P = Proximo;
  }
  return Seguro;
}

}  // namespace

const std::vector<std::string>& NomesDadosProdutos(TTelaGenerica& Tela) {
  // The combo's items are the cache: the server is asked only while they are empty. Names are put
  // in upper case before sorting, so the case of a column does not affect its place. The result
  // refers to the combo's own list, which CarregaCampos empties and refills.
  TKvCustomDbComboBox1& Lista = ListaCampos(Tela);
  if (Lista.Items().empty()) {
    TKvClientDataSet Dados;
    Dados.RemoteServer = &Tela.Modulo();
    // No price table: the columns without a row.
    AbreDadosExportacaoProdutos(Dados, {});
    std::vector<std::string> Nomes;
    for (int I = 0; I < Dados.FieldCount(); ++I) Nomes.push_back(Utf8::Maiusculas(Dados.Fields(I).FieldName()));
    std::sort(Nomes.begin(), Nomes.end());
    Lista.AtribuiItems(std::move(Nomes));
  }
  return Lista.Items();
}

void CarregaCampos(TTelaGenerica& Tela) {
  // Emptying the list first is what forces a new read, since NomesDadosProdutos returns a filled
  // list as it is.
  ListaCampos(Tela).AtribuiItems({});
  NomesDadosProdutos(Tela);
  TKvClientDataSet& D = Pecas(Tela);
  if (D.Active() && !D.IsEmpty()) ListaCampos(Tela).AtribuiText(D.FieldByName("CAMPO").AsString());
}

void SoCampo(TTelaGenerica& Tela) { SoUmTipo(Tela, "CAMPO"); }

void SoTextoFixo(TTelaGenerica& Tela) { SoUmTipo(Tela, "TEXTOFIXO"); }

void SoCalculado(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Pecas(Tela);
  if (!Editando(D)) return;
  // The formula is checked before the other kinds are touched: one unknown name leaves CAMPO and
  // TEXTOFIXO as they were and keeps the focus on the control. Names are compared trimmed and
  // without regard to case.
  const std::string Expressao = D.FieldByName("CALCULADO").AsString();
  if (Utf8::Apara(Expressao).empty()) return;
  const std::vector<std::string>& Nomes = NomesDadosProdutos(Tela);
  const bool Valida = TKvInterpretador().ValidaIdentificadores(Expressao, [&Nomes](const std::string& Nome) {
    const std::string N = Utf8::Apara(Nome);
    return std::any_of(Nomes.begin(), Nomes.end(), [&N](const std::string& C) { return Utf8::IguaisSemCaixa(C, N); });
  });
  if (!Valida) {
    Mensagem("Expressão Inválida.", 1);
    Tela.MantemFoco();
    return;
  }
  SoUmTipo(Tela, "CALCULADO");
}

void RenumeraPecas(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Pecas(Tela);
  if (D.IsEmpty()) return;
  // The saved piece keeps the number it was given and the others move around it. Their keys are
  // collected first, because posting a new ORDEM during the walk could move rows under the cursor
  // if the dataset is sorted by it.
  const int Gravada = D.Pk();
  const int Numero = D.FieldByName("ORDEM").AsInteger();
  std::vector<int> Outras;
  D.DisableControls();
  for (D.First(); !D.Eof(); D.Next())
    if (D.Pk() != Gravada) Outras.push_back(D.Pk());
  // The leading "::" picks the global function; without it the name would find this one. With
  // three other pieces and the saved one at 2, the others become 1, 3 and 4.
  const std::vector<int> Numeros = ::RenumeraPecas(Outras.size(), Numero);
  for (size_t I = 0; I < Outras.size(); ++I) {
    // A piece that already has its number is skipped, so it is not marked as changed.
    if (!D.Locate("PK", {TValor::Inteiro32(Outras[I])}, 0) || D.FieldByName("ORDEM").AsInteger() == Numeros[I])
      continue;
    D.Edit();
    D.FieldByName("ORDEM").SetAsInteger(Numeros[I]);
    D.Post();
  }
  // The cursor returns before the controls are enabled again, so they show the saved piece and not
  // the last one visited.
  D.Locate("PK", {TValor::Inteiro32(Gravada)}, 0);
  D.EnableControls();
}

std::string TextoTransferencia(TTelaGenerica& Tela) {
  // The layout must be written first, because TextoSeguro refuses a text that opens with the
  // pieces.
  std::string Texto;
  ExportaDataSetTexto(Tela.DataSet(), DataSetLayout, {"Pk", "Codigo"}, "G_ConfigExportacaoProdutos", true, "", "",
                      Texto);
  ExportaDataSetTexto(Pecas(Tela), DataSetPecas, {"Pk"}, "G_CamposExportacaoProduto", false, DataSetLayout,
                      "FK_ConfigExportacaoProdutos", Texto);
  return Texto;
}

bool ImportaTexto(TTelaGenerica& Tela, const std::string& Texto) {
  TKvClientDataSet& Layout = Tela.DataSet();
  // The pieces' "Campo" list knows the columns the text names.
  NomesDadosProdutos(Tela);
  try {
    const std::string Seguro = TextoSeguro(Tela, Texto);
    Tela.Barra().ComControlesDesabilitados([&] {
      ImportaConfiguracaoTexto(Seguro, [&Tela](const std::string& Nome) -> std::optional<TKvClientDataSet*> {
        if (Nome == DataSetLayout || Nome == DataSetPecas) return Tela.DataSetPorNome(Nome);
        return std::nullopt;
      });
    });
  } catch (const std::exception& Erro) {
    // Cancel drops a row still being edited and CancelUpdates the rows already posted but not
    // applied; both are needed to leave nothing of a half-read text.
    if (Layout.State() != TDataSetState::dsBrowse) Layout.Cancel();
    Layout.CancelUpdates();
    Tela.Barra().ReabrePadrao();
    Mensagem(Erro.what(), 1);
    return false;
  }
  // The apply was refused (and told).
  if (Layout.ChangeCount() > 0) {
    // An accepted apply leaves no pending change, so a count above zero means refusal. No message
    // is given here, as the user has already had one.
    Layout.CancelUpdates();
    Tela.Barra().ReabrePadrao();
    return false;
  }
  Tela.Barra().VaiParaRegistro(Layout.Pk(), true);
  return true;
}

void Exporta(TTelaGenerica& Tela) {
  if (Tela.DataSet().IsEmpty() || Tela.Barra().Modo() != 0 || !Tela.Barra().AtualizaRegistroAtual()) return;
  TLibSalvaArquivo Dialogo(&Tela, "Exportar no arquivo:", FiltroTextoExportacao, 1, "txt",
                           "Config.Exportação Produtos - " +
                               LimpaNomeArquivo(Tela.DataSet().FieldByName("DESCRICAO").AsString()));
  std::string Arquivo;
  if (!SalvaArquivoSobrepondo(Dialogo, Arquivo)) return;
  std::string Texto;
  // The text is built in full before the file is written, so a configuration error ends the export
  // before GravaTextoArquivo runs.
  try {
    Texto = TextoTransferencia(Tela);
  } catch (const EConfiguracaoTexto& Erro) {
    Mensagem(Erro.what(), 1);
    return;
  }
  try {
    GravaTextoArquivo(Arquivo, Texto);
  } catch (const std::exception&) {
    Mensagem(Arquivo + " não pode ser criado.", 1);
  }
}

void Importa(TTelaGenerica& Tela) {
  if (Tela.Barra().Modo() != 0) return;
  TOpenDialog Dialogo(&Tela);
  Dialogo.Title = "Importar do arquivo:";
  Dialogo.Filter = FiltroTextoExportacao;
  Dialogo.FileName = "Config. Exportação Produtos";
  if (!Dialogo.Execute()) return;
  const std::string Arquivo = Dialogo.FileName;
  // The dialog may return a typed name, so a missing file gets its own message, apart from one
  // that exists but cannot be read.
  if (!std::filesystem::exists(Arquivo)) return (void)Mensagem(Arquivo + " não existe.", 1);
  std::string Texto;
  try {
    LeTextoArquivo(Arquivo, Texto);
  } catch (const std::exception&) {
    return (void)Mensagem(Arquivo + " não pode ser importado.", 1);
  }
  // The result is not needed: ImportaTexto has already told the user why it stopped.
  ImportaTexto(Tela, Texto);
}

}  // namespace RegrasConfigExportacaoProdutos
