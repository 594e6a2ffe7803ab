// The IBPT's approximate total-tax tables read from the IBPT folder, one file
// per state of the database's companies: every file and its validity are
// checked before anything is stored; then the missing NCM rows are added
// from the first state's file and each state's totals written, saved every
// 1,000 lines. The tables' archive is downloaded over https from the address
// of the client's settings and unpacked safely into that folder.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoesSistema.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/exportacoes/ExportacoesTela.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/exportacoes/ArquivoIBPT.h"
#include "regras/exportacoes/TabelaIBPT.h"

namespace {

namespace fs = std::filesystem;

// Limits how many lines are handled between saves, so that neither the pending changes nor a
// single transaction grow with the size of the table.
constexpr int LinhasPorGravacaoIBPT = 1000;

// DiretorioTabelas + "IBPT", or "IBPT" in the user's data folder, created
// when missing.
fs::path PastaIBPT() {
  std::string Tabelas;
  // The configured folder counts only if the data module exists, its configuration is open and the
  // field is present. Failing any of these, or with a blank value, Tabelas stays empty and the
  // user's own folder is used.
  if (TDMKovraLoja* Loja = DMKovraLoja(); Loja && Loja->cdsConfiguracaoLoja.Active())
    if (const TField* F = Loja->cdsConfiguracaoLoja.FindField("DiretorioTabelas")) Tabelas = Utf8::Apara(F->AsString());
  fs::path Pasta;
  if (!Tabelas.empty()) {
    Pasta = fs::path(Tabelas) / "IBPT";
  } else {
    // An XDG_DATA_HOME that is set but empty counts as unset. Then HOME applies: "/home/ana" gives
    // "/home/ana/.local/share/Kovra/IBPT". Without HOME the path starts from the current
    // directory.
    const char* Dados = std::getenv("XDG_DATA_HOME");
    const char* Casa = std::getenv("HOME");
    Pasta = (Dados && *Dados ? fs::path(Dados) : fs::path(Casa ? Casa : ".") / ".local/share") / "Kovra" / "IBPT";
  }
  // The error_code form does not throw. If the folder could not be made, that shows later, when a
  // table is not found or the download has nowhere to go.
  std::error_code E;
  fs::create_directories(Pasta, E);
  return Pasta;
}

// The key under which file lines and stored NCM rows are matched. The bar keeps the parts apart:
// "12" with "3" gives "12|3" and "1" with "23" gives "1|23". Trimming makes padded database texts
// equal to those of the file.
std::string ChaveNCMIBPT(const std::string& Codigo, const std::string& Ex) {
  return Utf8::Apara(Codigo) + "|" + Utf8::Apara(Ex);
}

// One state and the lines of its file. The lines are filled by LeTabelasDosEstados and must not
// change during ImportaTributosDoEstado, which keeps pointers to them.
struct TEstadoIBPT {
  int Pk;
  std::string Uf;
  std::vector<TLinhaIBPT> Linhas;
};

// Every state's file read; the first missing or unreadable one stops with
// its message.
bool LeTabelasDosEstados(const fs::path& Pasta, std::vector<TEstadoIBPT>& Estados) {
  // The lines are stored in the caller's list as each file is read. On false some states may
  // already be filled, so the caller must drop the whole list.
  for (TEstadoIBPT& E : Estados) {
    const fs::path Arquivo = Pasta / MontaMascaraArquivoIBPT(E.Uf);
    std::string Texto;
    // The comma expression shows the message, discards its answer and returns false in one
    // statement.
    if (!fs::exists(Arquivo)) return (void)Mensagem("Arquivo: " + Arquivo.string() + " não encontrado.", 1), false;
    try {
      LeTextoArquivo(Arquivo.string(), Texto);
      E.Linhas = LeArquivoIBPT(Texto);
    } catch (const EArquivoIBPT& Erro) {
      // A file with invalid content is reported with the parser's reason. This handler must
      // precede the general one, which would otherwise report the file as not found.
      return (void)Mensagem(Arquivo.filename().string() + ": " + Erro.what(), 1), false;
    } catch (const std::exception&) {
      return (void)Mensagem("Arquivo: " + Arquivo.string() + " não encontrado.", 1), false;
    }
  }
  return true;
}

// No line's validity starts before its stored NCM row's.
bool ConfereVigencias(TKvClientDataSet& Ncm, const std::vector<TEstadoIBPT>& Estados) {
  // Maps each code and exception to the stored start of validity. Rows without a start are left
  // out, so their lines are accepted whatever their date.
  std::map<std::string, TDateTime> Vigencias;
  for (Ncm.First(); !Ncm.Eof(); Ncm.Next())
    if (!Ncm.FieldByName("VigenciaInicio").IsNull())
      Vigencias[ChaveNCMIBPT(Ncm.FieldByName("Codigo").AsString(), Ncm.FieldByName("Ex").AsString())] =
          Ncm.FieldByName("VigenciaInicio").AsDateTime();
  for (const TEstadoIBPT& E : Estados)
    for (const TLinhaIBPT& L : E.Linhas) {
      const auto V = Vigencias.find(ChaveNCMIBPT(L.Codigo, L.Ex));
      // A code that is not stored yet has nothing to be compared with.
      if (V == Vigencias.end()) continue;
      // VigenciaRecusadaIBPT answers with the reason for a refusal, or an empty text to accept.
      // The first refusal ends the check, before any row has been changed.
      if (const std::string Recusa = VigenciaRecusadaIBPT(V->second, L); !Recusa.empty())
        return (void)Mensagem(Recusa, 1), false;
    }
  return true;
}

// The changes saved in a server transaction of their own.
bool GravaIBPT(TKvClientDataSet& DataSet) { return DataSet.ChangeCount() == 0 || DataSet.GravaComTransacao(); }

// Adds the NCM rows that the first state's file has and the table lacks. It also fills Chaves,
// which must arrive empty and ends up holding the key of each stored and added row, ready for
// ImportaTributosDoEstado.
bool IncluiNCMAusentes(TKvClientDataSet& Ncm, const TEstadoIBPT& Primeiro, std::map<std::string, int>& Chaves) {
  for (Ncm.First(); !Ncm.Eof(); Ncm.Next())
    Chaves[ChaveNCMIBPT(Ncm.FieldByName("Codigo").AsString(), Ncm.FieldByName("Ex").AsString())] =
        Ncm.FieldByName("Pk").AsInteger();
  // A set counts a repeated code once, so the keys reserved match the rows that will be appended:
  // missing lines A, A, B reserve two keys.
  std::set<std::string> Ausentes;
  for (const TLinhaIBPT& L : Primeiro.Linhas)
    if (!Chaves.count(ChaveNCMIBPT(L.Codigo, L.Ex))) Ausentes.insert(ChaveNCMIBPT(L.Codigo, L.Ex));
  // Reserves all the keys in one request, and Pk++ hands them out in turn: with 500 as the answer,
  // two missing codes get 500 and 501. With nothing missing the generator is left alone.
  int Pk = Ausentes.empty() ? 0 : LeGenerator("G_NCM", static_cast<int>(Ausentes.size()));
  int Linhas = 0;
  for (const TLinhaIBPT& L : Primeiro.Linhas) {
    ++Linhas;
    const std::string Chave = ChaveNCMIBPT(L.Codigo, L.Ex);
    if (!Chaves.count(Chave)) {
      Ncm.Append();
      Ncm.FieldByName("Pk").SetAsInteger(Pk);
      Ncm.FieldByName("Codigo").SetAsString(L.Codigo);
      Ncm.FieldByName("Ex").SetAsString(L.Ex);
      Ncm.FieldByName("Descricao").SetAsString(L.Descricao);
      Ncm.FieldByName("Tipo").SetAsString(L.Tipo);
      Ncm.Post();
      // Recording the new key at once makes a second line with the same code and exception find it
      // and not append another row.
      Chaves[Chave] = Pk++;
    }
    // The count is of lines read, not of rows added. For 2,500 lines the saves come at 1,000 and
    // 2,000, and the final one takes the rest; a save with no changes counts as success.
    if (Linhas % LinhasPorGravacaoIBPT == 0 && !GravaIBPT(Ncm)) return false;
  }
  return GravaIBPT(Ncm);
}

// Rewrites the validity and source data of the row Ncm stands on; the caller positions it first.
void GravaValidadeNCM(TKvClientDataSet& Ncm, const TLinhaIBPT& L) {
  Ncm.Edit();
  Ncm.FieldByName("VigenciaInicio").SetAsDateTime(L.VigenciaInicio);
  // An end date of 0 means that the line has none. Clearing the field stores null, where writing 0
  // would store a real date in 1899.
  if (L.VigenciaFim != 0)
    Ncm.FieldByName("VigenciaFim").SetAsDateTime(L.VigenciaFim);
  else
    Ncm.FieldByName("VigenciaFim").Clear();
  Ncm.FieldByName("Chave").SetAsString(L.Chave);
  Ncm.FieldByName("Versao").SetAsString(L.Versao);
  // The source text is cut to its first 20 characters before it is stored.
  Ncm.FieldByName("Fonte").SetAsString(Left(L.Fonte, 20));
  Ncm.Post();
}

// The row must already be in edit or insert. Both paths of ImportaTributosDoEstado end here, so
// updated and appended rows receive the same percentages and are posted here.
void GravaPercentuaisIBPT(TKvClientDataSet& Totais, const TLinhaIBPT& L) {
  Totais.FieldByName("PercFederalNacional").SetAsBCD(L.FederalNacional);
  Totais.FieldByName("PercFederalImportado").SetAsBCD(L.FederalImportado);
  Totais.FieldByName("PercEstadual").SetAsBCD(L.Estadual);
  Totais.FieldByName("PercMunicipal").SetAsBCD(L.Municipal);
  Totais.Post();
}

// The partial save after every LinhasPorGravacaoIBPT lines, the walk of
// Percorrido kept on its row.
bool ContaLinhaIBPT(int& Linhas, TKvClientDataSet& Totais, TKvClientDataSet& Ncm, TKvClientDataSet* Percorrido) {
  // Linhas belongs to the caller and runs on through all three loops of a state, so a save may
  // fall in any of them and covers both datasets.
  if (++Linhas % LinhasPorGravacaoIBPT != 0) return true;
  // Notes the key of the current row before the save; 0 means that no walk has to be resumed, as
  // when rows are being appended.
  const int Atual = Percorrido && !Percorrido->Eof() ? Percorrido->FieldByName("Pk").AsInteger() : 0;
  if (!GravaIBPT(Totais) || !GravaIBPT(Ncm)) return false;
  // Returns to that row, so the caller's next Next() moves on from it without skipping or
  // repeating rows.
  if (Atual) Percorrido->Locate("Pk", {TValor::Inteiro32(Atual)}, 0);
  return true;
}

// The state's line of each NCM row (the last of a code and exception)
// written by walking each dataset once: the totals rows of the state
// updated in place, the missing ones appended, then the NCM rows' validity,
// key, version and source.
bool ImportaTributosDoEstado(TTelaGenerica& Tela, TKvClientDataSet& Ncm, const TEstadoIBPT& Estado,
                             const std::map<std::string, int>& Chaves) {
  // Maps NCM keys to lines of Estado, which must outlive the map. Assignment makes a later line of
  // the same code and exception replace the earlier one. Codes absent from Chaves, such as those
  // found only in another state's file, are left out.
  std::map<int, const TLinhaIBPT*> PorNcm;
  for (const TLinhaIBPT& L : Estado.Linhas)
    if (const auto Chave = Chaves.find(ChaveNCMIBPT(L.Codigo, L.Ex)); Chave != Chaves.end()) PorNcm[Chave->second] = &L;
  TKvClientDataSet Totais;
  AbreExportacao(Tela, Totais, "dspTotalTributosPorEstado", {{"iPkEstado", TValor::Inteiro32(Estado.Pk)}});
  int Linhas = 0;
  // Holds the NCM keys whose totals row has been updated; the keys of PorNcm that are not in it
  // still need a new row.
  std::set<int> Gravados;
  for (Totais.First(); !Totais.Eof(); Totais.Next()) {
    const auto L = PorNcm.find(Totais.FieldByName("Fk_NCM").AsInteger());
    // Rows without a line in the file stay unchanged. If two totals rows share an NCM, insert()
    // fails for the second, and only the first is updated.
    if (L == PorNcm.end() || !Gravados.insert(L->first).second) continue;
    Totais.Edit();
    GravaPercentuaisIBPT(Totais, *L->second);
    if (!ContaLinhaIBPT(Linhas, Totais, Ncm, &Totais)) return false;
  }
  // Gravados holds only keys of PorNcm, so the difference is the number of rows still to append: 5
  // lines with 3 updated leave 2. That many generator keys are reserved together.
  const int Novos = static_cast<int>(PorNcm.size() - Gravados.size());
  int Chave = Novos > 0 ? LeGenerator("G_TOTALTRIBUTOSPORESTADO", Novos) : 0;
  for (const auto& [PkNcm, L] : PorNcm) {
    if (Gravados.count(PkNcm)) continue;
    Totais.Append();
    Totais.FieldByName("Pk").SetAsInteger(Chave++);
    Totais.FieldByName("Fk_NCM").SetAsInteger(PkNcm);
    Totais.FieldByName("Fk_Estado").SetAsInteger(Estado.Pk);
    GravaPercentuaisIBPT(Totais, *L);
    // No dataset is being walked here, because the loop runs over the map, so there is no position
    // to restore.
    if (!ContaLinhaIBPT(Linhas, Totais, Ncm, nullptr)) return false;
  }
  for (Ncm.First(); !Ncm.Eof(); Ncm.Next()) {
    const auto L = PorNcm.find(Ncm.FieldByName("Pk").AsInteger());
    if (L == PorNcm.end()) continue;
    // NCM rows are shared by all states, so each state's import rewrites these fields, and the
    // last state that has the code leaves its values.
    GravaValidadeNCM(Ncm, *L->second);
    if (!ContaLinhaIBPT(Linhas, Totais, Ncm, &Ncm)) return false;
  }
  // Saves what remains since the last full thousand. The totals go first, and if they fail the NCM
  // changes are not sent.
  return GravaIBPT(Totais) && GravaIBPT(Ncm);
}

// Runs the import in stages: states listed, files read, validities checked, missing NCM rows
// added, then each state written. The first two checks change nothing. Once writing begins, each
// save is a transaction of its own, so a later failure does not undo the batches already stored.
bool ImportaTabelasIBPT(TTelaGenerica& Tela) {
  const fs::path Pasta = PastaIBPT();
  TKvClientDataSet Estados, Ncm;
  AbreExportacao(Tela, Estados, "dspEstados", {});
  std::vector<TEstadoIBPT> Lidos;
  // A row with a null key names no state and is skipped. The lines start empty and are filled from
  // the files.
  for (Estados.First(); !Estados.Eof(); Estados.Next())
    if (!Estados.FieldByName("Pk").IsNull())
      Lidos.push_back({Estados.FieldByName("Pk").AsInteger(), Utf8::Apara(Estados.FieldByName("SiglaEstados").AsString()), {}});
  // With no state there is nothing to import, and false leads to the error message of
  // LeArquivosIBPT. The files are read before the NCM query is opened, so a missing file ends the
  // run early.
  if (Lidos.empty() || !LeTabelasDosEstados(Pasta, Lidos)) return false;
  AbreExportacao(Tela, Ncm, "dspCadNCM", {});
  if (!ConfereVigencias(Ncm, Lidos)) return false;
  std::map<std::string, int> Chaves;
  // Must come before the loop, since it fills the Chaves through which every state finds its NCM
  // rows.
  if (!IncluiNCMAusentes(Ncm, Lidos.front(), Chaves)) return false;
  for (const TEstadoIBPT& E : Lidos)
    if (!ImportaTributosDoEstado(Tela, Ncm, E, Chaves)) return false;
  return true;
}

// A failure that already showed its own reason, such as a missing file, is followed by this
// general message.
void LeArquivosIBPT(TTelaGenerica& Tela) {
  if (ImportaTabelasIBPT(Tela))
    Mensagem("Finalizado.", 2);
  else
    Mensagem("Erro ao importar dados.", 1);
}

constexpr const char* SecaoIBPT = "IBPT";
// Shared by the button's hint and the message of BaixaTabelasIBPT, so both name the same section
// and key to fill in.
constexpr const char* SemEnderecoIBPT =
    "Endereço de download da tabela do IBPT não configurado: seção [IBPT], chave EnderecoDownload do arquivo de "
    "configuração.";

// Finds the button by the name given under Botoes in the screen's definition, so the two names
// must stay equal.
TControl& BotaoDownloadIBPT(TTelaGenerica& Tela) {
  return dynamic_cast<TControl&>(*Tela.FindComponent("BtnDownloadTabelaIBPT"));
}

// No address, no download: the button disabled, saying why.
void MostraImportaTabelaIBPT(TTelaGenerica& Tela) {
  // Read each time the screen is shown, so an address added to the settings takes effect at the
  // next opening.
  const bool Configurado = !Utf8::Apara(LeIniCliente(SecaoIBPT, "EnderecoDownload")).empty();
  TControl& Botao = BotaoDownloadIBPT(Tela);
  Botao.SetEnabled(Configurado);
  Botao.SetHint(Configurado ? "" : SemEnderecoIBPT);
  Botao.SetShowHint(!Configurado);
}

// The archive downloaded over https into "IBPT.zip" of the IBPT folder, its
// state tables extracted, then the read offered.
void BaixaTabelasIBPT(TTelaGenerica& Tela) {
  const std::string Endereco = Utf8::Apara(LeIniCliente(SecaoIBPT, "EnderecoDownload"));
  // Tests the address again instead of relying on the disabled button.
  if (Endereco.empty()) return (void)Mensagem(SemEnderecoIBPT, 1);
  const fs::path Pasta = PastaIBPT();
  const fs::path Arquivo = Pasta / "IBPT.zip";
  // SomenteHttps is always on, whatever the settings say. The certificate file is optional and
  // arrives as an empty text when it is not configured.
  const TOpcoesDownload Opcoes{.SomenteHttps = true, .ArquivoCA = Utf8::Apara(LeIniCliente(SecaoIBPT, "ArquivoCA"))};
  // The lambda has no way to return a value through the waiting call, so it leaves its result in
  // this variable, which starts as a failure.
  bool Baixou = false;
  ExecutaAguardandoMetodo(&Tela, "Realizando download das tabelas",
                          [&] { Baixou = BaixaArquivoUrl(Endereco, Arquivo.string(), Opcoes); });
  if (!Baixou) return (void)Mensagem("Falha no Download da tabela.", 1);
  TExtracaoIBPT Extracao;
  ExecutaAguardandoMetodo(&Tela, "Descompactando tabelas do IBPT",
                          [&] { Extracao = ExtraiTabelasIBPT(Arquivo, Pasta); });
  // A refusal ends the run with its reason, and the user is not offered to read the tables.
  if (!Extracao.Recusa.empty()) return (void)Mensagem(Extracao.Recusa, 1);
  std::string Pergunta = "DownLoad e Descompactação realizados. Deseja ler arquivo do IBPT ?";
  // Files left out do not stop the process. They are listed before the question, parted by commas
  // as in "A, B", so the user can decide with that in view.
  if (!Extracao.Ignorados.empty()) {
    std::string Lista;
    for (const std::string& Nome : Extracao.Ignorados) Lista += (Lista.empty() ? "" : ", ") + Nome;
    Pergunta = "Arquivos não extraídos: " + Lista + ".\r\n" + Pergunta;
  }
  if (Mensagem(Pergunta, 3) != mrYes) return;
  // Clicks the screen's confirm button instead of calling LeArquivosIBPT, so the read starts just
  // as if the user had confirmed.
  dynamic_cast<TControl&>(*Tela.FindComponent("BtnConfirma")).Click();
}

}  // namespace

// The screen has no input fields, because folder and address come from the settings. Confirming
// only reads the tables, so files placed in the folder by hand can be imported without a download.
extern const DefinicaoTela ImportaTabelaIBPT{
    .Classe = "TImportaTabelaIBPT",
    .Caption = "Importação da Tabela de Total Impostos por NCM / Estado - IBPT",
    .Rotina = "AbreImportaTabelaIBPT",
    .Argumentos = "",
    .Modulo = "DMCadClassificacaoFiscalIPI",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Botoes = {{"BtnDownloadTabelaIBPT", "Download Tabela IBPT"}},
    .Eventos = {{"TImportaTabelaIBPT", "OnShow", MostraImportaTabelaIBPT},
                {"BtnDownloadTabelaIBPT", "OnClick", BaixaTabelasIBPT}},
    .Execucao = {.Texto = "Lendo as tabelas do IBPT.", .Executa = LeArquivosIBPT},
};
