/*
 * Prints business documents on form layouts kept in the database, as text pages or graphic ones.
 * CarregaConfiguracao reads a layout into FAreas; MontaFormularios then runs the catalogue's
 * tables from parent to child, collects the formatted fields in cdsBuffer, and spreads them over
 * numbered forms in cdsBufferDefinitivo, which ImprimeDocumento sends to the printer. The
 * printer's Modo must be set before the forms are built, because text wrapping, item heights and
 * form breaks are measured differently in the two modes. The functions at the end are the entry
 * points; the printing ones work on the shared module when there is one and on a temporary one
 * otherwise.
 */
#include "Lib/printing/FuncoesImpressaoFormulario.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <tuple>

#include "Lib/controls/CLibCadConfigPadraoForms.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoesData.h"
#include "Lib/core/LibServidor.h"
#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/KvRaveForm.h"
#include "Lib/printing/KvRelatorio.h"
#include "platform/base/Decimal.h"
#include "platform/base/Log.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/PedidoLayout.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/report/LayoutTexto.h"
#include "platform/report/Unidades.h"

KV_DEFINE_CLASSE(TDMImpressaoFormularios, TComponent, )

namespace {

// Printed by DistribuiCabecalho for FinalidadeFormulario 4, and only when the layout takes more
// than one form.
const char* const SentencaCat = "Emissao Autorizada pela Portaria CAT 32/96, art.32";

// Returns a reference to the pointer itself, so CriaModuloImpressao can fill it and the module's
// destructor can set it back to null.
TDMImpressaoFormularios*& ModuloCompartilhado() {
  static TDMImpressaoFormularios* Modulo = nullptr;
  return Modulo;
}

// Empty until InstalaExpandeMacrosMensagemNota sets it; AjustaMensagensNotasGeradas tests for that
// before calling it.
TExpandeMacrosMensagemNota& RotinaExpandeMacros() {
  static TExpandeMacrosMensagemNota Rotina;
  return Rotina;
}

// A column the dataset lacks and a null value both read as empty text, so a caller cannot tell
// them apart. LeInteiro and LeReal do the same with 0, which much of the layout code takes as "not
// set".
std::string LeTexto(const TClientDataSet& D, const char* Campo) {
  const TField* F = D.FindField(Campo);
  return F && !F->IsNull() ? F->AsString() : std::string();
}

int LeInteiro(const TClientDataSet& D, const char* Campo) {
  const TField* F = D.FindField(Campo);
  return F && !F->IsNull() ? F->AsInteger() : 0;
}

double LeReal(const TClientDataSet& D, const char* Campo) {
  const TField* F = D.FindField(Campo);
  return F && !F->IsNull() ? F->AsFloat() : 0;
}

// A nested detail shown by a master's dataset field.
std::unique_ptr<TClientDataSet> Detalhe(TClientDataSet& Mestre, const char* Campo) {
  auto D = std::make_unique<TClientDataSet>();
  // The detail shows the rows of the master's current record, so it has to be made after the
  // master is positioned. The master must outlive it.
  D->SetDataSetField(&Mestre.FieldByName(Campo));
  if (!D->Active()) D->Open();
  return D;
}

// The first characters of a text, counted as characters.
std::string Inicio(const std::string& Texto, size_t Quantidade) {
  // Counting characters instead of bytes keeps an accented letter, which takes more than one byte
  // in UTF-8, from being cut in half.
  return Utf8::Tamanho(Texto) > Quantidade ? Utf8::Copia(Texto, 0, Quantidade) : Texto;
}

// Modo 1 is graphic, anything else is text. Imprime sets it from the layout's GRAFICO column, and
// TEstadoImpressora puts it back to 0.
bool ModoGrafico() { return ObtemImpressora().Modo == 1; }

// A field's text wrapped as its printing draws it: at Tamanho characters on
// a text page, at Tamanho pixels in its font on a graphic form. At least one
// line, so an empty text takes one line as a one-line text does.
std::vector<std::string> QuebraTexto(const std::string& Texto, const TAtributosCampo& A) {
  if (ModoGrafico())
    return QuebraTextoPorFonte(Texto, A.Tamanho, A.NomeFonte, A.FonteSublinhado == "S", A.FonteItalico == "S",
                               A.FonteNegrito == "S", A.TamanhoFonte);
  std::vector<std::string> Linhas;
  if (A.Tamanho > 0) Linhas = QuebraTextoEmLinhas(Texto, static_cast<uint16_t>(A.Tamanho));
  // Callers take front() or subtract 1 from the size, so the list must not be empty. With Tamanho
  // 0 nothing is wrapped and the whole text is the one line.
  if (Linhas.empty()) Linhas.push_back(A.Tamanho > 0 ? std::string() : Texto);
  return Linhas;
}

// What reaches a text page never becomes a printer command.
std::string SemComandos(std::string Texto) {
  // A blank takes the place of the control character, so the text after it keeps its column. The
  // cast matters: where char is signed, the bytes of accented letters are negative and would also
  // pass as below 0x20.
  for (char& C : Texto)
    if ((static_cast<unsigned char>(C) < 0x20) || C == 0x7F) C = ' ';
  return Texto;
}

// Tells ProcessaTabela that a parent row holds no key to follow. Null, empty text, the text "0"
// and a numeric zero count as no key; a value of a type not tested here counts as filled.
bool ValorVazioOuZero(const TValor& V) {
  if (V.EhNulo()) return true;
  if (V.Tipo() == TTipoValor::Texto) return V.ComoTexto().empty() || V.ComoTexto() == "0";
  if (V.EhInteiro()) return V.ComoInteiro() == 0;
  if (V.Tipo() == TTipoValor::Real) return V.ComoReal() == 0;
  if (V.Tipo() == TTipoValor::Decimal) return V.ComoDecimal() == TDecimal(0, 0);
  return false;
}

// The parameter names of a select; a colon outside string literals that no
// name follows is an error.
std::vector<std::string> NomesParametros(const std::string& Sql) {
  std::vector<std::string> Nomes;
  const auto EhLetra = [](char C) { return std::isalnum(static_cast<unsigned char>(C)) || C == '_' || C == '$'; };
  for (size_t I = 0; I < Sql.size(); ++I) {
    // Jumps from the opening quote to the closing one, so a colon inside a literal is not taken
    // for a parameter: in "A = :PK and B = ':X'" only PK is found. A doubled quote inside a
    // literal works too, being read as two literals side by side. A literal that never closes ends
    // the search.
    if (Sql[I] == '\'') {
      I = Sql.find('\'', I + 1);
      if (I == std::string::npos) break;
      continue;
    }
    if (Sql[I] != ':') continue;
    size_t F = I + 1;
    while (F < Sql.size() && EhLetra(Sql[F])) ++F;
    if (F == I + 1) throw std::runtime_error("Erro após \":\". Nome de parametro esperado.");
    Nomes.push_back(Sql.substr(I + 1, F - I - 1));
    // Steps back one because the loop's own increment follows. A name used twice in the select is
    // listed twice; ProcessaTabela skips the repeat.
    I = F - 1;
  }
  return Nomes;
}

// The column a catalogue field reads: its alias, or the name after its
// table prefix.
std::string NomeColuna(const std::string& NomeCampo) {
  // Trimmed first, since a trailing blank would otherwise yield an empty alias. "N.CODIGO AS COD"
  // gives COD, "N.CODIGO" gives CODIGO, and a plain "CODIGO" stays as it is.
  const std::string Nome = Utf8::Apara(NomeCampo);
  const size_t Branco = Nome.find_last_of(' ');
  if (Branco != std::string::npos) return Nome.substr(Branco + 1);
  const size_t Ponto = Nome.find('.');
  return Ponto == std::string::npos ? Nome : Nome.substr(Ponto + 1);
}

// The width in characters of a formatted number, counting the decimal comma and the thousands
// separators. With 6 integers, 2 decimals and separators it is 6 + 3 + 1 = 10, as in 999.999,99;
// the decrement is there because a full leading group of three has no separator before it. With
// neither integers nor decimals set, 10 places are assumed, 13 with separators.
int LarguraNumero(int Inteiros, int Decimais, bool SeparadorMilhar) {
  const int I = Inteiros == 0 && Decimais == 0 ? 10 : Inteiros;
  int W = I + (Decimais > 0 ? Decimais + 1 : 0);
  if (SeparadorMilhar) {
    int K = I / 3;
    if (K > 0 && I % 3 == 0) --K;
    W += K;
  }
  return W;
}

// The formatted value of a column for a placed field, with its natural size.
std::pair<std::string, int> FormataValorCampo(const TCampoLayout& C, const TField& Coluna, int Tipo) {
  // Cuts the text to the field's 1-based, inclusive positions and changes Tamanho to the length of
  // the cut: positions 3 to 5 copy three characters from index 2. PosicaoInicial 0 leaves both as
  // they were. A final position before the initial one copies nothing, while Tamanho can go
  // negative; DistribuiCabecalho clamps it when it uses it.
  const auto Trecho = [&C](std::string T, int& Tamanho) {
    if (C.PosicaoInicial == 0) return T;
    Tamanho = C.PosicaoFinal - C.PosicaoInicial + 1;
    return Utf8::Copia(T, static_cast<size_t>(C.PosicaoInicial - 1), static_cast<size_t>(std::max(0, Tamanho)));
  };
  if (Tipo == 1 || Tipo == 4) {
    int Tamanho = Coluna.Size();
    std::string T = Trecho(Coluna.IsNull() ? std::string() : Coluna.AsString(), Tamanho);
    return {T, Tamanho};
  }
  if (Tipo == 2) {
    // A null number counts as zero, so SuprimeValorZero blanks it as well. The size goes back as 0
    // in that case, so no asterisks stand in for the field on earlier forms either.
    const long double Valor = Coluna.IsNull() ? 0 : Coluna.AsFloat();
    if (C.SuprimeValorZero == "S" && Valor == 0) return {"", 0};
    const bool Separador = C.SeparadorMilhar == "S";
    const bool Livre = C.Inteiros == 0 && C.Decimais == 0;
    const int W = LarguraNumero(C.Inteiros, C.Decimais, Separador);
    // A field with neither integers nor decimals set shows as many decimals as its value needs: it
    // is formatted with six, and the zeros at the end are then removed.
    const int Casas = Livre ? 6 : C.Decimais;
    std::string T = Separador ? StrPicture(W, Casas, Valor) : Str(W, Casas, false, Valor);
    if (!Separador) std::replace(T.begin(), T.end(), '.', ',');
    // The test for a comma protects whole numbers, whose final zeros are significant. 12,500000
    // becomes 12,5 and 12,000000 becomes 12, after which the text is padded back to its width.
    if (Livre && T.find(',') != std::string::npos) {
      while (!T.empty() && T.back() == '0') T.pop_back();
      if (!T.empty() && T.back() == ',') T.pop_back();
      T = Utf8::Apara(T);
      if (static_cast<int>(T.size()) < W) T.insert(0, static_cast<size_t>(W) - T.size(), ' ');
    }
    // Relies on the padding being blanks at this point: 12,5 in a width of 10 becomes 00000012,5.
    if (C.ZerosAEsquerda == "S") std::replace(T.begin(), T.end(), ' ', '0');
    return {T, W};
  }
  if (Tipo == 3) {
    const bool Ano4 = C.Ano4Digitos == "S";
    int Tamanho = Ano4 ? 10 : 8;
    std::string T = Trecho(DataParaTexto(Ano4, Coluna.IsNull() ? 0 : Coluna.AsDateTime()), Tamanho);
    return {T, Tamanho};
  }
  return {"", 0};
}

// The dispatcher's mode and recorded items belong to one call.
struct TEstadoImpressora {
  // As a destructor it also runs when the report ends in an exception, so a graphic form does not
  // leave the next user of the printer in graphic mode or with this form's pictures.
  ~TEstadoImpressora() {
    ObtemImpressora().Modo = 0;
    ObtemImpressora().LimpaObjetosGraficos();
  }
};

}  // namespace

TExpandeMacrosMensagemNota InstalaExpandeMacrosMensagemNota(TExpandeMacrosMensagemNota Rotina) {
  // After the swap the parameter holds the former routine, which is returned so that the caller
  // can put it back later.
  std::swap(RotinaExpandeMacros(), Rotina);
  return Rotina;
}

TDMImpressaoFormularios::TDMImpressaoFormularios(TComponent* AOwner)
    : TComponent(AOwner), RelFormularios(std::make_unique<TKvRelatorio>(nullptr)) {
  if (DMClient()) ShCImpressaoFormularios.ParentConnection = &DMClient()->SCGeralLoja;
  ShCImpressaoFormularios.ChildName = "DMImpressaoFormularios";
  const std::pair<TKvClientDataSet*, const char*> Provedores[] = {
      {&cdsConfiguracaoFormularios, "dspImpressaoFormularios"}, {&cdsTabelasDisponiveis, "dspTabelasDisponiveis"},
      {&cdsConfiguracaoDaSerieNota, "dspConfiguracaoDaSerieNota"}, {&cdsMarcaNotaEmitida, "dspMarcaNotaEmitida"},
      {&cdsProc_DesmembraNFS, "dspProc_DesmembraNFS"},           {&cdsCalculaMensagens, "dspCalculaMensagens"}};
  for (const auto& [D, Provedor] : Provedores) {
    D->RemoteServer = &ShCImpressaoFormularios;
    D->ProviderName = Provedor;
  }
  // The parameters are created once here, because the later code only looks them up by name before
  // opening each dataset.
  cdsConfiguracaoFormularios.Params.CreateParam(TFieldType::ftInteger, "PK");
  cdsTabelasDisponiveis.Params.CreateParam(TFieldType::ftInteger, "FK_FinalidadeFormulario");
  cdsConfiguracaoDaSerieNota.Params.CreateParam(TFieldType::ftInteger, "PK");
  cdsMarcaNotaEmitida.Params.CreateParam(TFieldType::ftInteger, "PK");
  cdsProc_DesmembraNFS.Params.CreateParam(TFieldType::ftInteger, "iPkNotaFiscalSaida");
  cdsProc_DesmembraNFS.Params.CreateParam(TFieldType::ftString, "cItemQuebra");
  cdsCalculaMensagens.Params.CreateParam(TFieldType::ftString, "sPksNota");

  TKvRelatorio& R = *RelFormularios;
  R.ImpressaoObrigatoria = false;
  R.CabecalhoPadrao = false;
  R.RodapePadrao = false;
  R.PermiteIntervalo = false;
  R.PermiteCopias = false;
  R.PermiteCompactar = false;
  R.LinhaInicialCabecalho = 1;
  R.LinhaRodape = 64;
  R.LinhasResevarRodape = 0;
  R.LinhasAReservar = 1;
  R.UsaTelaConfiguracao = true;
  R.ForcaEjectFimRelatorio = true;
  R.Copias = 1;
  R.Compacta = false;
  R.NumeroPrimeiraPagina = 1;
  R.Relatorio132Colunas = true;
  R.MultiplasFilas = false;
  R.SomenteEmail = false;
  // The callback holds a bare pointer to this module. That is sound because the module owns the
  // report, so the report does not outlive it.
  R.RotinaImpressao = [this] { ImprimeDocumentos(); };
}

TDMImpressaoFormularios::~TDMImpressaoFormularios() {
  // Clears the shared pointer however the module comes to be destroyed, by LiberaModuloImpressao
  // or by its owner. A temporary module leaves the pointer alone.
  if (ModuloCompartilhado() == this) ModuloCompartilhado() = nullptr;
}

std::string TDMImpressaoFormularios::ValorConfiguracao(const std::string& Campo) const {
  return LeTexto(cdsConfiguracaoFormularios, Campo.c_str());
}

double TDMImpressaoFormularios::NumeroConfiguracao(const std::string& Campo) const {
  return LeReal(cdsConfiguracaoFormularios, Campo.c_str());
}

int TDMImpressaoFormularios::FinalidadeFormulario() const {
  return LeInteiro(cdsConfiguracaoFormularios, "FK_FINALIDADEFORMULARIO");
}

// Reads the layout named by PkConfiguracao, which must be set first. When it is not found the user
// is told and FAreas keeps the areas of the layout read before, so a caller about to print has to
// stop on false.
bool TDMImpressaoFormularios::CarregaConfiguracao() {
  cdsConfiguracaoFormularios.Close();
  cdsConfiguracaoFormularios.Params.ParamByName("PK").Value = TValor::Inteiro32(PkConfiguracao);
  cdsConfiguracaoFormularios.Abre();
  if (cdsConfiguracaoFormularios.IsEmpty()) {
    Mensagem("Configuração de Formulario não localizada.", 1);
    return false;
  }
  LeAreas();
  return true;
}

void TDMImpressaoFormularios::LeAreas() {
  FAreas.clear();
  auto Loops = Detalhe(cdsConfiguracaoFormularios, "QLoopFormularios");
  for (Loops->First(); !Loops->Eof(); Loops->Next()) {
    TAreaLayout A;
    A.Pk = LeInteiro(*Loops, "PK");
    A.FK_TipoLoop = LeInteiro(*Loops, "FK_TIPOLOOP");
    A.TipoLoop = LeTexto(*Loops, "TIPOLOOP");
    A.LinhaInicial = LeReal(*Loops, "LINHAINICIAL");
    A.LinhaFinal = LeReal(*Loops, "LINHAFINAL");
    A.QuantidadeLinhas = LeReal(*Loops, "QUANTIDADELINHAS");
    A.DistanciaEntreLinhas = LeReal(*Loops, "DISTANCIAENTRELINHAS");
    A.AlturaBanda = LeReal(*Loops, "ALTURABANDA");
    // Opened inside the loop so that it shows the fields of the current area; the filters below
    // follow the same rule.
    auto Campos = Detalhe(*Loops, "QCamposFormularioSelecionados");
    for (Campos->First(); !Campos->Eof(); Campos->Next()) {
      const TClientDataSet& D = *Campos;
      TCampoLayout C;
      C.Linha = LeReal(D, "LINHA");
      C.Coluna = LeReal(D, "COLUNA");
      C.PosicaoInicial = LeInteiro(D, "POSICAOINICIAL");
      C.PosicaoFinal = LeInteiro(D, "POSICAOFINAL");
      C.TextoFixo = LeTexto(D, "TEXTOFIXO");
      C.Inteiros = LeInteiro(D, "INTEIROS");
      C.Decimais = LeInteiro(D, "DECIMAIS");
      C.ZerosAEsquerda = LeTexto(D, "ZEROSAESQUERDA");
      C.SeparadorMilhar = LeTexto(D, "SEPARADORMILHAR");
      C.SuprimeValorZero = LeTexto(D, "SUPRIMEVALORZERO");
      C.Ano4Digitos = LeTexto(D, "ANO4DIGITOS");
      C.CampoRodape = LeTexto(D, "CAMPORODAPE");
      // ProcessaTabela counts records from 1, so an unset occurrence of 0 would never match one;
      // it is read as the first.
      C.Ocorrencia = std::max(1, LeInteiro(D, "OCORRENCIA"));
      C.FK_AreaLoopImprimir = LeInteiro(D, "FK_AREALOOPIMPRIMIR");
      TAtributosCampo& At = C.Atributos;
      At.Tamanho = LeInteiro(D, "TAMANHO");
      At.QuebraLinha = LeTexto(D, "QUEBRALINHA");
      At.Compactado = LeTexto(D, "COMPACTADO");
      At.Expandido = LeTexto(D, "EXPANDIDO");
      At.Negrito = LeTexto(D, "NEGRITO");
      At.NomeFonte = LeTexto(D, "NOMEFONTE");
      At.CorFonte = LeTexto(D, "CORFONTE");
      At.TamanhoFonte = LeInteiro(D, "TAMANHOFONTE");
      At.FonteNegrito = LeTexto(D, "FONTENEGRITO");
      At.FonteItalico = LeTexto(D, "FONTEITALICO");
      At.FonteSublinhado = LeTexto(D, "FONTESUBLINHADO");
      At.Altura = LeReal(D, "ALTURA");
      At.Comprimento = LeReal(D, "COMPRIMENTO");
      At.Alinhamento = LeTexto(D, "ALINHAMENTO");
      At.Rotacao = LeInteiro(D, "ROTACAO");
      At.FK_FormatoImpressaoCampo = LeInteiro(D, "FK_FORMATOIMPRESSAOCAMPO");
      C.FK_CamposMD = LeInteiro(D, "FK_CAMPOSMD");
      C.FK_TipoCampo = LeInteiro(D, "FK_TIPOCAMPO");
      C.NomeCampo = LeTexto(D, "NOMECAMPO");
      C.PkTabela = LeInteiro(D, "PKTABELA");
      C.FK_FinalidadeCamposMD = LeInteiro(D, "FK_FINALIDADECAMPOSMD");
      C.FK_TipoCampoMD = LeInteiro(D, "FK_TIPOCAMPOMD");
      C.TamanhoCaracterMD = LeInteiro(D, "TAMANHOCARACTERMD");
      C.NomeCampoMD = LeTexto(D, "NOMECAMPOMD");
      C.NomeTabelaMD = LeTexto(D, "NOMETABELAMD");
      C.NomeTabelaPaiMD = LeTexto(D, "NOMETABELAPAIMD");
      C.NomeFKPaiMD = LeTexto(D, "NOMEFKPAIMD");
      // Fields that come from FK_CAMPOSMD lose their type here, so the test for type 4 in
      // ImprimeGrafico, which draws a picture from a file, cannot apply to them.
      At.FK_TipoCampo = C.FK_CamposMD ? 0 : C.FK_TipoCampo;
      A.Campos.push_back(std::move(C));
    }
    auto Filtros = Detalhe(*Loops, "qFiltrosLoopFormularios");
    for (Filtros->First(); !Filtros->Eof(); Filtros->Next())
      A.Filtros.push_back({LeInteiro(*Filtros, "FK_TABELASDISPONIVEIS"), LeTexto(*Filtros, "FILTRO")});
    FAreas.push_back(std::move(A));
  }
}

// The pictures are filed under PkConfiguracao, so this must run after that layout is loaded.
// ProximaConfiguracao calls it again for each chained layout, whose pictures have their own key.
void TDMImpressaoFormularios::RegistraImagens() {
  TKvPrinter& P = ObtemImpressora();
  auto Imagens = Detalhe(cdsConfiguracaoFormularios, "QImagensFormularios");
  for (Imagens->First(); !Imagens->Eof(); Imagens->Next())
    P.AdicionaObjetoGrafico(PkConfiguracao, LeInteiro(*Imagens, "FK_TIPOIMAGEM"), Imagens->FindField("IMAGEM"),
                            LeTexto(*Imagens, "COR"), LeTexto(*Imagens, "CORBORDA"), LeInteiro(*Imagens, "ESPESSURALINHA"),
                            LeReal(*Imagens, "ESQUERDA"), LeReal(*Imagens, "TOPO"), LeReal(*Imagens, "LARGURA"),
                            LeReal(*Imagens, "ALTURA"));
}

void TDMImpressaoFormularios::ExecutaRelatorio(
    const std::string& Titulo, std::uint16_t Copias, bool ImpressaoObrigatoria, bool PermiteCopias,
    bool SomenteEmail, bool SemConfiguracao, std::function<void(std::string&, std::string&, std::string&)> OnInputEmail) {
  // Cleared once per report and not per document, so a list of documents on a looping chain of
  // layouts shows the warning a single time.
  FAvisouRepeticao = false;
  TKvRelatorio& R = *RelFormularios;
  R.OnInputEmail = std::move(OnInputEmail);
  R.SomenteEmail = SomenteEmail;
  R.ImpressaoObrigatoria = ImpressaoObrigatoria;
  R.PermiteCopias = PermiteCopias;
  R.Copias = Copias;
  R.NomeFilaImpressao = Titulo;
  R.UsaTelaConfiguracao = !SemConfiguracao;
  R.SemConfiguracao = SemConfiguracao;
  R.PermiteIntervalo = true;
  R.Imprime();
}

void TDMImpressaoFormularios::ImprimeDocumentos() {
  TKvPrinter& P = ObtemImpressora();
  // A text layout's pictures go only on pages the report engine renders.
  if (P.Modo == 1 || P.UsaMotorRelatorio()) P.AdicionaObjetosPagina(1, PkConfiguracao);
  if (!ComLista) {
    if (MontaFormularios(PkDocumento)) ImprimeDocumento(PkDocumento);
    return;
  }
  // A line that is not a number makes std::stoi throw, which ends the whole list. A document that
  // cannot be assembled is skipped, with no cut command sent for it.
  for (const std::string& Linha : ListaDocumentos) {
    const int Documento = std::stoi(Utf8::Apara(Linha));
    if (!MontaFormularios(Documento)) continue;
    ImprimeDocumento(Documento);
    P.EnviaComandoCorte();
  }
}

bool TDMImpressaoFormularios::MontaFormularios(int Documento) {
  // Following the chain overwrites PkConfiguracao, so the first layout is remembered here to be
  // restored at the end.
  const int Configuracao = PkConfiguracao;
  try {
    cdsTabelasDisponiveis.Close();
    cdsTabelasDisponiveis.Params.ParamByName("FK_FinalidadeFormulario").Value =
        TValor::Inteiro32(FinalidadeFormulario());
    cdsTabelasDisponiveis.Abre();
  } catch (const std::exception& E) {
    // Only a failure to read the catalogue is turned into false. Errors raised later, while the
    // document's tables are read, go on to the caller.
    RegistraLog(std::string("Catálogo de formulários: ") + E.what());
    return false;
  }
  // The catalogue is copied into a vector because ProcessaTabela walks it at several depths at
  // once, which a dataset with a single cursor could not serve.
  FTabelas.clear();
  for (cdsTabelasDisponiveis.First(); !cdsTabelasDisponiveis.Eof(); cdsTabelasDisponiveis.Next())
    FTabelas.push_back({LeInteiro(cdsTabelasDisponiveis, "PK"), LeTexto(cdsTabelasDisponiveis, "NOMEINTERNO"),
                        LeInteiro(cdsTabelasDisponiveis, "FK_TABELAPAI"), LeTexto(cdsTabelasDisponiveis, "SELECTBASICO"),
                        LeTexto(cdsTabelasDisponiveis, "LOOP"), LeInteiro(cdsTabelasDisponiveis, "FK_FINALIDADECAMPOSMD")});
  // Emptied once per document and not per chained layout: the forms of the whole chain are printed
  // together, and rows in cdsBuffer are told apart by their area's key.
  cdsBuffer.clear();
  cdsBufferDefinitivo.clear();
  PreencheAreas(Documento);
  PaginaFormularios();
  if (Encadeia) {
    std::set<int> Visitadas{Configuracao};
    ProximaConfiguracao(Documento, Visitadas);
  }
  // Goes back to the first layout, because ImprimeDocumento takes margins, orientation and line
  // spacing from the loaded one and the next document of a list must start from it.
  if (PkConfiguracao != Configuracao) {
    PkConfiguracao = Configuracao;
    CarregaConfiguracao();
  }
  return true;
}

// Appends the forms of the layout that the current one points to, then goes on from there.
// Visitadas holds the layouts already used for this document: in a chain from A to B and back to
// A, the second A is refused and the recursion ends.
void TDMImpressaoFormularios::ProximaConfiguracao(int Documento, std::set<int>& Visitadas) {
  const int Proxima = LeInteiro(cdsConfiguracaoFormularios, "FK_CONFIGURACAOFORMULARIOS");
  if (Proxima == 0) return;
  if (!Visitadas.insert(Proxima).second) {
    if (!FAvisouRepeticao) {
      FAvisouRepeticao = true;
      const TValor Codigo = ValorCampoPorPk("CONFIGURACAOFORMULARIOS", "CODIGO", Proxima);
      Mensagem("Formulário de código " +
                   (Codigo.EhInteiro() ? std::to_string(Codigo.ComoInteiro()) : std::to_string(Proxima)) +
                   " já impresso para este documento: a sequência de formulários foi interrompida.",
               2);
    }
    return;
  }
  PkConfiguracao = Proxima;
  if (!CarregaConfiguracao()) return;
  RegistraImagens();
  PreencheAreas(Documento);
  PaginaFormularios();
  ProximaConfiguracao(Documento, Visitadas);
}

// The pointer leads into FTabelas and stays valid until MontaFormularios fills that vector again.
const TTabelaCatalogo* TDMImpressaoFormularios::Tabela(int Pk) const {
  for (const TTabelaCatalogo& T : FTabelas)
    if (T.Pk == Pk) return &T;
  return nullptr;
}

void TDMImpressaoFormularios::PreencheAreas(int Documento) {
  // The root tables of each kind: header, products, services.
  static const int Raizes[15][3] = {{0, 0, 0},       {500, 550, 0},   {600, 650, 0},   {1200, 1250, 0},
                                    {1, 50, 85},     {100, 150, 0},   {200, 250, 0},   {700, 750, 0},
                                    {800, 850, 0},   {400, 450, 0},   {900, 950, 0},   {1000, 1050, 0},
                                    {300, 350, 350}, {1100, 0, 0},    {1300, 0, 0}};
  const int Tipo = FinalidadeFormulario();
  // Keeps the index inside the table above, whose row 0 is only a filler.
  if (Tipo < 1 || Tipo > 14) return;
  FDocumento = Documento;
  const TParametrosTabela Parametros{{"PkFormularioPai", TValor::Inteiro32(Documento)}};
  const char* const Descricoes[] = {"Sem Loop", "Produtos", "Servicos"};
  for (int I = 0; I < 3; ++I) {
    // The three columns of the root table match the three descriptions in order. For type 4, table
    // 1 feeds "Sem Loop", table 50 "Produtos" and table 85 "Servicos". A root of 0, or an area the
    // layout lacks, is passed over.
    const auto Area = std::find_if(FAreas.begin(), FAreas.end(),
                                   [&](const TAreaLayout& A) { return A.TipoLoop == Descricoes[I]; });
    if (Area == FAreas.end() || Raizes[Tipo][I] == 0) continue;
    FItemAtual = 0;
    FCodItemAtual = 0;
    ProcessaTabela(Raizes[Tipo][I], *Area, Parametros, Raizes[Tipo][I]);
    // The header's fixed texts are added once, under item 0. Those of the item areas are added by
    // ProcessaTabela, once for each record of a table marked as a loop.
    if (I == 0) AdicionaTextosFixos(*Area, 0);
  }
}

// A table that places no field of the area, adds no fixed texts and feeds
// no child table would be read for nothing.
bool TDMImpressaoFormularios::TemEfeito(const TTabelaCatalogo& T, const TAreaLayout& Area) const {
  if (T.Loop == "S") return true;
  for (const TTabelaCatalogo& Filha : FTabelas)
    if (Filha.FK_TabelaPai == T.Pk) return true;
  // Has to agree with the DaTabela test in AdicionaCamposRegistro; a table wrongly refused here
  // would leave its fields off the form without any error.
  for (const TCampoLayout& C : Area.Campos)
    if (T.FK_FinalidadeCamposMD != 0 ? C.FK_CamposMD != 0 && C.FK_FinalidadeCamposMD == T.FK_FinalidadeCamposMD
                                     : C.PkTabela == T.Pk)
      return true;
  return false;
}

// Reads one table and, for each of its rows, stores the fields and then descends into the child
// tables with that row's columns as their parameters. Going depth first keeps the children's
// fields together with the item their parent row has just set.
void TDMImpressaoFormularios::ProcessaTabela(int PkTabela, const TAreaLayout& Area,
                                             const TParametrosTabela& Parametros, int Raiz) {
  const TTabelaCatalogo* T = Tabela(PkTabela);
  if (!T || !TemEfeito(*T, Area)) return;
  // The server builds the select from the table's stored one and the area's fields.
  TKvClientDataSet Linhas;
  Linhas.RemoteServer = &ShCImpressaoFormularios;
  Linhas.ProviderName = "dspDadosFormulario";
  Linhas.CommandText = CodificaPedidoFormulario({T->Pk, Area.Pk, FDocumento});
  try {
    // The select is scanned only for the names of its parameters, which are matched to the
    // parent's columns without regard to case. The request itself carries the keys of the table,
    // area and document.
    for (const std::string& Nome : NomesParametros(T->SelectBasico)) {
      if (Linhas.Params.FindParam(Nome)) continue;
      const auto Achado = std::find_if(Parametros.begin(), Parametros.end(),
                                       [&](const auto& P) { return Utf8::IguaisSemCaixa(P.first, Nome); });
      if (Achado == Parametros.end()) throw std::runtime_error("Parametro: " + Nome + " não recebido.");
      // A parent row with an empty key has no children, so the table is left unread and no error
      // is raised. A name the parent does not supply at all is an error, reported with the table's
      // name and key.
      if (ValorVazioOuZero(Achado->second)) return;
      Linhas.Params.CreateParam(TFieldType::ftUnknown, Nome).Value = Achado->second;
    }
  } catch (const std::exception& E) {
    throw std::runtime_error(std::string(E.what()) + "\r\nTabela: " + T->NomeInterno + " Pk " +
                             std::to_string(T->Pk));
  }
  Linhas.Abre();
  // Filtered before the count starts, so N, and with it a field's occurrence, numbers only the
  // rows that remain.
  AplicaFiltros(Linhas, *T, Area);
  int N = 0;
  for (Linhas.First(); !Linhas.Eof(); Linhas.Next()) {
    ++N;
    AdicionaCamposRegistro(Linhas, N, *T, Area, Raiz);
    if (T->Loop == "S") AdicionaTextosFixos(Area, N);
    // A child sees the columns of its direct parent only. A value from further up must be selected
    // again by each table in between.
    TParametrosTabela DaLinha;
    for (int I = 0; I < Linhas.FieldCount(); ++I)
      DaLinha.emplace_back(Linhas.Fields(I).FieldName(), Linhas.Fields(I).Value());
    for (const TTabelaCatalogo& Filha : FTabelas)
      if (Filha.FK_TabelaPai == T->Pk) ProcessaTabela(Filha.Pk, Area, DaLinha, Raiz);
  }
}

// Drops from the local dataset the rows for which one of the table's filters evaluates to FALSE,
// in upper or lower case. Any other result keeps the row.
void TDMImpressaoFormularios::AplicaFiltros(TClientDataSet& Linhas, const TTabelaCatalogo& T,
                                            const TAreaLayout& Area) {
  std::vector<const std::string*> Filtros;
  for (const TFiltroLayout& F : Area.Filtros)
    if (F.FK_TabelasDisponiveis == T.Pk) Filtros.push_back(&F.Filtro);
  if (Filtros.empty()) return;
  const auto Resolve = [&Linhas](const std::string& Nome) {
    std::string Valor;
    ValorCampoParaFormula(Nome, Linhas, Valor);
    return Valor;
  };
  Linhas.First();
  while (!Linhas.Eof()) {
    bool Rejeita = false;
    for (const std::string* F : Filtros)
      if (Utf8::Maiusculas(Interpretador.AvaliaComMetodo(*F, Resolve)) == "FALSE") {
        Rejeita = true;
        break;
      }
    // Deleting already makes the following row current, so moving on as well would leave that row
    // untested.
    if (Rejeita)
      Linhas.Delete();
    else
      Linhas.Next();
  }
}

void TDMImpressaoFormularios::AdicionaCamposRegistro(TClientDataSet& Linha, int N, const TTabelaCatalogo& T,
                                                     const TAreaLayout& Area, int Raiz) {
  const bool TabelaMD = T.FK_FinalidadeCamposMD != 0;
  // Loop type 1 is the header area; the others hold items that repeat down the form.
  const bool AreaItens = Area.FK_TipoLoop != 1;
  for (const TCampoLayout& C : Area.Campos) {
    const bool DaTabela = TabelaMD ? C.FK_CamposMD != 0 && C.FK_FinalidadeCamposMD == T.FK_FinalidadeCamposMD
                                   : C.PkTabela == T.Pk;
    // A loop table gives the field on each record. Any other table gives it only on the record
    // whose number equals the field's occurrence, so occurrence 2 prints the second row and
    // nothing when there is just one.
    if (!DaTabela || (T.Loop != "S" && C.Ocorrencia != N)) continue;
    const std::string Coluna = TabelaMD ? C.NomeCampoMD : NomeColuna(C.NomeCampo);
    const auto [Valor, Tamanho] =
        FormataValorCampo(C, Linha.FieldByName(Coluna), TabelaMD ? C.FK_TipoCampoMD : C.FK_TipoCampo);
    TLinhaBuffer B;
    // A field of the root table marks the start of item N. FItemAtual and FCodItemAtual then stay
    // set while the child tables are read, which gathers their fields under the same item in
    // DistribuiItens.
    if (AreaItens && C.PkTabela == Raiz && !TabelaMD) {
      FItemAtual = N;
      // The item's code travels with its pieces so that ListaItensQuebra can name the item at
      // which a new form begins.
      if (Raiz == 50 || Raiz == 85) FCodItemAtual = Linha.FieldByName("CODITEMAUXILIAR").AsInteger();
    }
    if (AreaItens) {
      B.LinhaAux = FItemAtual;
      B.CodItemNFS = FCodItemAtual;
    } else if (C.FK_AreaLoopImprimir > 1) {
      // A header text tied to an item area grows upward from its line, so its first line is noted
      // here; PaginaFormularios ends the items above it.
      B.LinhaInicioAreaLoop = LinhaInicioFluxo(C, Valor);
    }
    B.Linha = C.Linha;
    B.Coluna = C.Coluna;
    B.PkLoopFormularios = Area.Pk;
    B.CampoRodape = C.CampoRodape;
    // The field's natural size, kept for the asterisks that stand in for footer values on forms
    // before the last.
    B.QtdAsteriscos = Tamanho;
    B.Expressao = Valor;
    B.FK_AreaLoopImprimir = C.FK_AreaLoopImprimir;
    B.Atributos = C.Atributos;
    cdsBuffer.push_back(std::move(B));
  }
}

void TDMImpressaoFormularios::AdicionaTextosFixos(const TAreaLayout& Area, int Item) {
  for (const TCampoLayout& C : Area.Campos) {
    // A fixed text is a placed field without a catalogue table, so fields that read a column are
    // skipped here.
    if (C.PkTabela != 0 || C.TextoFixo.empty()) continue;
    TLinhaBuffer B;
    B.Linha = C.Linha;
    B.Coluna = C.Coluna;
    B.PkLoopFormularios = Area.Pk;
    B.LinhaAux = Item;
    B.CampoRodape = C.CampoRodape;
    B.Expressao = C.TextoFixo;
    B.Atributos = C.Atributos;
    cdsBuffer.push_back(std::move(B));
  }
}

double TDMImpressaoFormularios::LinhaInicioFluxo(const TCampoLayout& Campo, const std::string& Valor) const {
  const size_t Linhas = QuebraTexto(Valor, Campo.Atributos).size();
  return Campo.Linha - static_cast<double>(Linhas - 1);
}

double TDMImpressaoFormularios::InicioAreaFluxo(int TipoLoop) const {
  // cdsBuffer still holds the rows of layouts earlier in the chain, so only areas of the current
  // one may count. A result of 0 means that no header text limits this item area.
  std::set<int> DestaConfiguracao;
  for (const TAreaLayout& A : FAreas) DestaConfiguracao.insert(A.Pk);
  double B = 0;
  for (const TLinhaBuffer& L : cdsBuffer)
    if (L.LinhaInicioAreaLoop != 0 && L.FK_AreaLoopImprimir == TipoLoop && DestaConfiguracao.count(L.PkLoopFormularios))
      B = std::max(B, L.LinhaInicioAreaLoop);
  return B;
}

void TDMImpressaoFormularios::PaginaFormularios() {
  // The counter goes on through chained layouts and the documents of a list: when the first takes
  // forms 1 and 2, the next begins at form 3.
  const int S = ++ContadorFormularios;
  int T = S;
  double M = 0;
  std::vector<const TAreaLayout*> Itens;
  for (const TAreaLayout& A : FAreas)
    if (A.FK_TipoLoop != 1) Itens.push_back(&A);
  std::stable_sort(Itens.begin(), Itens.end(),
                   [](const TAreaLayout* A, const TAreaLayout* B) { return A->FK_TipoLoop < B->FK_TipoLoop; });
  for (const TAreaLayout* A : Itens) {
    const double B = InicioAreaFluxo(A->FK_TipoLoop);
    const double E = ModoGrafico() ? (B == 0 ? A->LinhaInicial + A->QuantidadeLinhas : B - 10)
                                   : (B == 0 ? A->LinhaFinal : B - 2);
    int Ultimo = S;
    DistribuiItens(*A, E - A->LinhaInicial + 1, Ultimo, M);
    T = std::max(T, Ultimo);
  }
  // The header comes after the items because it is repeated on each form from S to T, and both T
  // and the lowest item line M are known only once the items are placed.
  for (const TAreaLayout& A : FAreas)
    if (A.FK_TipoLoop == 1) DistribuiCabecalho(A, S, T, M);
  ContadorFormularios = T;
}

void TDMImpressaoFormularios::DistribuiItens(const TAreaLayout& Area, double N, int& Formulario, double& Maior) {
  const bool Variavel = ValorConfiguracao("LOOPVARIAVEL") == "S";
  const bool Grafico = ModoGrafico();
  std::vector<const TLinhaBuffer*> Linhas;
  for (const TLinhaBuffer& L : cdsBuffer)
    if (L.PkLoopFormularios == Area.Pk) Linhas.push_back(&L);
  // Brings the pieces of one item together, from top to bottom and left to right. The loop below
  // depends on this order to find where an item and each of its lines end.
  std::stable_sort(Linhas.begin(), Linhas.end(), [](const TLinhaBuffer* A, const TLinhaBuffer* B) {
    if (A->LinhaAux != B->LinhaAux) return A->LinhaAux < B->LinhaAux;
    if (A->Linha != B->Linha) return A->Linha < B->Linha;
    return A->Coluna < B->Coluna;
  });
  double M = 0;
  int F = ContadorFormularios;
  const double I = Area.LinhaInicial;
  // C is the last line already used, and the lines inside an item count from 1, so the first item
  // starts exactly on LinhaInicial.
  double C = I - 1;
  const std::string Retrato = ValorConfiguracao("RETRATO");
  for (size_t Primeira = 0; Primeira < Linhas.size();) {
    size_t Fim = Primeira;
    while (Fim < Linhas.size() && Linhas[Fim]->LinhaAux == Linhas[Primeira]->LinhaAux) ++Fim;
    // Q is the item's lowest layout line and R the height that wrapping has added so far; together
    // they give the item's height on a text page.
    double Q = 0, R = 0;
    for (size_t L = Primeira; L < Fim;) {
      const double Linha = Linhas[L]->Linha;
      double P = 0;
      Q = Linha != 999 ? std::max(Linha, Q) : Grafico ? Q : std::max(Q, 1.0);
      for (; L < Fim && Linhas[L]->Linha == Linha; ++L) {
        const double Y = Linha != 999 ? Linha : Grafico ? P : std::max(P, 1.0);
        P = std::max(P, QuebraCampoItem(*Linhas[L], Y + R, Area.DistanciaEntreLinhas));
      }
      R += P;
    }
    if (!Variavel && C + Q + R > I + N - 1) {
      C = I - 1;
      ++F;
      // In graphic mode the shared counter moves too, so the next item area begins on the form
      // where this one ended. In text mode it stays, and the next area begins again on the first
      // form.
      if (Grafico) ++ContadorFormularios;
    }
    // QuebraCampoItem leaves the pieces with form 0 and lines relative to the item, because the
    // form can be chosen only when the item's full height is known. Both are settled here, and the
    // buffer must be empty before the next item.
    for (TPecaFormulario& Peca : cdsBufferItem) {
      Peca.NumeroFormulario = F;
      Peca.Linha += C;
      Peca.FK_ConfigFormularios = PkConfiguracao;
      Peca.Retrato = Retrato;
      M = std::max(M, Peca.Linha);
      cdsBufferDefinitivo.push_back(std::move(Peca));
    }
    cdsBufferItem.clear();
    C += Grafico ? Area.AlturaBanda + R + 1 : Q + R;
    Primeira = Fim;
  }
  Formulario = F;
  Maior = M;
}

// Adds the field's pieces to cdsBufferItem and returns only the extra height that wrapping caused:
// 0 for one line, 2 for three lines on a text page. The caller adds that to the lines below.
double TDMImpressaoFormularios::QuebraCampoItem(const TLinhaBuffer& Linha, double Y, double Distancia) {
  const int T = Linha.Atributos.Tamanho;
  const double Passo = ModoGrafico() ? Distancia : 1;
  if (Linha.Atributos.QuebraLinha == "S") {
    const std::vector<std::string> Partes = QuebraTexto(Linha.Expressao, Linha.Atributos);
    for (size_t K = 0; K < Partes.size(); ++K)
      cdsBufferItem.push_back(Peca(Linha.Atributos, 0, Y + static_cast<double>(K) * Passo, Linha.Coluna, Partes[K],
                                   Linha.CodItemNFS));
    return static_cast<double>(Partes.size() - 1) * Passo;
  }
  std::string Texto = Linha.Expressao;
  // Without wrapping, the excess text is dropped: a graphic form keeps the first line that fits in
  // the font, a text page the first T characters. A size of 0 keeps the whole text.
  if (T != 0) Texto = ModoGrafico() ? QuebraTexto(Texto, Linha.Atributos).front() : Inicio(Texto, static_cast<size_t>(T));
  cdsBufferItem.push_back(Peca(Linha.Atributos, 0, Y, Linha.Coluna, Texto, Linha.CodItemNFS));
  return 0;
}

void TDMImpressaoFormularios::DistribuiCabecalho(const TAreaLayout& Area, int S, int T, double M) {
  const bool Variavel = ValorConfiguracao("LOOPVARIAVEL") == "S";
  for (int I = S; I <= T; ++I) {
    for (const TLinhaBuffer& L : cdsBuffer) {
      if (L.PkLoopFormularios != Area.Pk) continue;
      if (Variavel && L.CampoRodape == "S") {
        QuebraCampoCabecalho(L, L.Expressao, M + L.Linha, I);
      } else if (T != S && I != T && L.CampoRodape == "S") {
        // Footer values belong on the last form only, so earlier forms show asterisks in their
        // place. Their number is the smaller of the field's size and the value's natural size: 6
        // for a field of 6 holding a value of 10.
        const int Tamanho = L.Atributos.Tamanho;
        const int Quantos = Tamanho > 0 && Tamanho < L.QtdAsteriscos ? Tamanho : L.QtdAsteriscos;
        QuebraCampoCabecalho(L, std::string(static_cast<size_t>(std::max(0, Quantos)), '*'), L.Linha, I);
      } else {
        QuebraCampoCabecalho(L, L.Expressao, L.Linha, I);
      }
    }
    // A layout that fits on one form gets neither the sheet number nor the sentence below.
    if (T == S) continue;
    TAtributosCampo Fixo;
    Fixo.Compactado = "S";
    Fixo.Expandido = "N";
    Fixo.Negrito = "N";
    Fixo.QuebraLinha = "N";
    Fixo.Alinhamento = "E";
    Fixo.FK_FormatoImpressaoCampo = 1;
    Fixo.FK_TipoCampo = 1;
    // Takes the attributes by value, so Fixo stays unchanged for the other text. The suffix picks
    // the layout columns, as in NOMEFONTEFOLHA.
    const auto Fonte = [this](TAtributosCampo A, const std::string& Sufixo) {
      A.NomeFonte = ValorConfiguracao("NOMEFONTE" + Sufixo);
      A.CorFonte = ValorConfiguracao("CORFONTE" + Sufixo);
      A.TamanhoFonte = static_cast<int>(NumeroConfiguracao("TAMANHOFONTE" + Sufixo));
      A.FonteNegrito = ValorConfiguracao("FONTENEGRITO" + Sufixo);
      A.FonteItalico = ValorConfiguracao("FONTEITALICO" + Sufixo);
      A.FonteSublinhado = ValorConfiguracao("FONTESUBLINHADO" + Sufixo);
      return A;
    };
    if (FinalidadeFormulario() == 4)
      cdsBufferDefinitivo.push_back(Peca(Fonte(Fixo, "PCAT"), I, NumeroConfiguracao("LINHAPORTCAT"),
                                         NumeroConfiguracao("COLUNAPORTCAT"), SentencaCat, 0));
    // Sheets are numbered within this layout and not within the whole report: forms 3 and 4 print
    // as 1/2 and 2/2.
    cdsBufferDefinitivo.push_back(Peca(Fonte(Fixo, "FOLHA"), I, NumeroConfiguracao("LINHAFOLHA"),
                                       NumeroConfiguracao("COLUNAFOLHA"),
                                       "Folha: " + std::to_string(I - S + 1) + "/" + std::to_string(T - S + 1), 0));
  }
}

void TDMImpressaoFormularios::QuebraCampoCabecalho(const TLinhaBuffer& Linha, const std::string& Texto, double Y,
                                                   int Formulario) {
  const int T = Linha.Atributos.Tamanho;
  if (Linha.Atributos.QuebraLinha == "S") {
    const std::vector<std::string> Partes = QuebraTexto(Texto, Linha.Atributos);
    const double Passo = ModoGrafico() ? Linha.Atributos.Altura : 1;
    // A text tied to an item area must end on its line, so it is moved up by its extra lines. On a
    // text page this agrees with LinhaInicioFluxo, which reserved the space; changing one without
    // the other would let the text run over the items.
    const double Primeira =
        Linha.LinhaInicioAreaLoop != 0 ? Y - static_cast<double>(Partes.size() - 1) * Passo : Y;
    for (size_t K = 0; K < Partes.size(); ++K)
      cdsBufferDefinitivo.push_back(Peca(Linha.Atributos, Formulario, Primeira + static_cast<double>(K) * Passo,
                                         Linha.Coluna, Partes[K], 0));
    return;
  }
  cdsBufferDefinitivo.push_back(Peca(Linha.Atributos, Formulario, Y, Linha.Coluna,
                                     T != 0 ? Inicio(Texto, static_cast<size_t>(T)) : Texto, 0));
}

// Stamps the piece with the loaded layout's key and orientation, so it must be called while that
// layout is current. The finished pieces of a whole chain share one buffer, and ImprimeGrafico
// sets up each new page from these values.
TPecaFormulario TDMImpressaoFormularios::Peca(const TAtributosCampo& Atributos, int Formulario, double Linha,
                                              double Coluna, const std::string& Texto, int CodItem) const {
  TPecaFormulario P;
  P.NumeroFormulario = Formulario;
  P.Linha = Linha;
  P.Coluna = Coluna;
  P.Expressao = Texto;
  P.CodItemNFS = CodItem;
  P.Atributos = Atributos;
  P.FK_ConfigFormularios = PkConfiguracao;
  P.Retrato = ValorConfiguracao("RETRATO");
  return P;
}

void TDMImpressaoFormularios::ImprimeDocumento(int Documento) {
  TKvPrinter& P = ObtemImpressora();
  if (ModoGrafico()) {
    PosicionaRegiao();
    ImprimeGrafico();
    if (FinalidadeFormulario() == 4) MarcaNotaEmitida(Documento);
    return;
  }
  P.Posiciona(0, 0, false);
  P.IniciaImpressora();
  // Six lines per inch must be set in the layout; any other value, an unset one included, gives
  // eight.
  if (NumeroConfiguracao("LINHASPORPOLEGADA") == 6)
    P.SeisLinhasPorPolegada();
  else
    P.OitoLinhasPorPolegada();
  ImprimeTexto();
  // Done after printing, so an exception on the way leaves the note unmarked. The graphic branch
  // keeps the same order.
  if (FinalidadeFormulario() == 4) MarcaNotaEmitida(Documento);
}

void TDMImpressaoFormularios::PosicionaRegiao() {
  TKvRaveForm& Form = TKvRaveForm::Obtem();
  // Both the page and its region must already exist in the report form; otherwise printing stops
  // with an exception before anything of this document is drawn.
  if (!Form.Pagina(1)) throw EKvImpressao("Página não localizada.");
  TRegiaoForm* Regiao = Form.Regiao(1);
  if (!Regiao) throw EKvImpressao("Região não localizada.");
  // The host's regions stand in millimetres, as the layout's margins.
  Regiao->Topo = NumeroConfiguracao("MARGEMSUPERIOR");
  Regiao->Esquerda = NumeroConfiguracao("MARGEMESQUERDA");
}

void TDMImpressaoFormularios::ImprimeGrafico() {
  TKvPrinter& P = ObtemImpressora();
  const double Esquerda = NumeroConfiguracao("MARGEMESQUERDA"), Topo = NumeroConfiguracao("MARGEMSUPERIOR");
  if (ValorConfiguracao("RETRATO") != "S") P.ConfiguraPaisagemGrafica(Esquerda, Topo);
  std::vector<const TPecaFormulario*> Pecas;
  for (const TPecaFormulario& Peca : cdsBufferDefinitivo) Pecas.push_back(&Peca);
  if (Pecas.empty()) return;
  std::stable_sort(Pecas.begin(), Pecas.end(), [](const TPecaFormulario* A, const TPecaFormulario* B) {
    return std::tie(A->NumeroFormulario, A->Linha, A->Coluna) < std::tie(B->NumeroFormulario, B->Linha, B->Coluna);
  });
  TKvRaveForm& Form = TKvRaveForm::Obtem();
  const auto NovaPagina = [&](const TPecaFormulario& Peca) {
    P.NovaPaginaGrafica(Peca.NumeroFormulario, Peca.FK_ConfigFormularios, Peca.Retrato == "S", Esquerda, Topo);
  };
  int Pagina = Pecas.front()->NumeroFormulario;
  // Page 1 is not opened here. A document that begins on a later form, such as the second one of a
  // list, needs its page opened before its first piece is drawn.
  if (Pagina != 1) NovaPagina(*Pecas.front());
  for (const TPecaFormulario* Peca : Pecas) {
    if (Peca->NumeroFormulario != Pagina) {
      Pagina = Peca->NumeroFormulario;
      NovaPagina(*Peca);
    }
    const TAtributosCampo& A = Peca->Atributos;
    // For type 4 the field's value is the name of a picture file, so it is handed over as an image
    // and none of the font settings apply.
    if (A.FK_TipoCampo == 4) {
      P.AdicionaImagemArquivo(Pagina, Peca->Expressao, Peca->Coluna, Peca->Linha, A.Comprimento, A.Altura);
      continue;
    }
    Rel::TFonte Fonte;
    // An empty font name or a size of 0 keeps the default of Rel::TFonte.
    if (!A.NomeFonte.empty()) Fonte.Nome = A.NomeFonte;
    if (A.TamanhoFonte > 0) Fonte.Tamanho = A.TamanhoFonte;
    Fonte.Negrito = A.FonteNegrito == "S";
    Fonte.Italico = A.FonteItalico == "S";
    Fonte.Sublinhado = A.FonteSublinhado == "S";
    Fonte.Cor = CorDoTexto(A.CorFonte);
    // The order is fixed by the stored format codes: Formato 2 is the first entry, Ean13, and 7
    // the last, PostNet. A new kind can only go at the end, with the range test below widened.
    static const Rel::TTipoCodigoBarras Barras[] = {
        Rel::TTipoCodigoBarras::Ean13, Rel::TTipoCodigoBarras::UpcA, Rel::TTipoCodigoBarras::Code39,
        Rel::TTipoCodigoBarras::Code128, Rel::TTipoCodigoBarras::Interleaved2de5, Rel::TTipoCodigoBarras::PostNet};
    const int Formato = A.FK_FormatoImpressaoCampo;
    // Format 1 is plain text, cut to its width when one is set; the width is in millimetres and is
    // converted for the cut. Format 8 is a memo and 2 to 7 are bar codes. A piece with any other
    // format draws nothing.
    if (Formato == 1) {
      const std::string Texto =
          A.Comprimento != 0 ? Rel::CortaLinhas(Fonte, Peca->Expressao, Rel::UnidadesDeMm(A.Comprimento))
                             : Peca->Expressao;
      Form.AdicionaTexto(Pagina, "", Fonte, A.Alinhamento, A.Rotacao, Peca->Coluna, Peca->Linha, A.Comprimento, 20,
                         Texto);
    } else if (Formato == 8) {
      Form.AdicionaMemo(Pagina, "", Fonte, A.Alinhamento, Peca->Coluna, Peca->Linha, A.Comprimento, A.Altura,
                        Peca->Expressao);
    } else if (Formato >= 2 && Formato <= 7) {
      Form.AdicionaCodigoBarras(Pagina, A.Rotacao, Barras[Formato - 2], A.Alinhamento, "", Peca->Coluna, Peca->Linha,
                                A.Altura, A.Comprimento, Peca->Expressao);
    }
  }
}

void TDMImpressaoFormularios::ImprimeTexto() {
  TKvPrinter& P = ObtemImpressora();
  const bool Variavel = ValorConfiguracao("LOOPVARIAVEL") == "S";
  const int Tamanho = static_cast<int>(NumeroConfiguracao("TAMANHOFORMULARIO"));
  P.DesligaCompactado();
  std::vector<const TPecaFormulario*> Pecas;
  for (const TPecaFormulario& Peca : cdsBufferDefinitivo) Pecas.push_back(&Peca);
  if (Pecas.empty()) return;
  // Within a line, pieces go by style before column, which groups the switches between compressed,
  // expanded and bold. The columns of one line may therefore not come in rising order.
  std::stable_sort(Pecas.begin(), Pecas.end(), [](const TPecaFormulario* A, const TPecaFormulario* B) {
    return std::tie(A->NumeroFormulario, A->Linha, A->Atributos.Compactado, A->Atributos.Expandido,
                    A->Atributos.Negrito, A->Coluna) < std::tie(B->NumeroFormulario, B->Linha, B->Atributos.Compactado,
                                                                B->Atributos.Expandido, B->Atributos.Negrito, B->Coluna);
  });
  // Layout lines and columns count from 1, the text page's from 0; a form
  // ends on its last line, so the next one starts at its top.
  const auto FimFormulario = [&] {
    // A fixed form ends at TAMANHOFORMULARIO lines whatever was printed on it; a variable one ends
    // just after its last printed line.
    P.Posiciona(static_cast<std::uint16_t>(Variavel ? P.LinhaAtual() + 1 : Tamanho), 0, true);
  };
  int Formulario = Pecas.front()->NumeroFormulario;
  for (const TPecaFormulario* Peca : Pecas) {
    if (Peca->NumeroFormulario != Formulario) {
      FimFormulario();
      // Restarts the line count, since the lines of the next form are again measured from its own
      // top.
      P.AtribuiPosicao(0, 0);
      Formulario = Peca->NumeroFormulario;
    }
    Peca->Atributos.Compactado == "S" ? P.LigaCompactado() : P.DesligaCompactado();
    Peca->Atributos.Expandido == "S" ? P.LigaExpandido() : P.DesligaExpandido();
    Peca->Atributos.Negrito == "S" ? P.LigaNegrito() : P.DesligaNegrito();
    const long Linha = std::lround(Peca->Linha), Coluna = std::lround(Peca->Coluna);
    // The clamp comes before the cast because a layout line or column of 0 would give -1, which as
    // an unsigned 16-bit number is 65535.
    P.ImprimeNaPosicao(static_cast<std::uint16_t>(std::max(0L, Linha - 1)),
                       static_cast<std::uint16_t>(std::max(0L, Coluna - 1)), true, SemComandos(Peca->Expressao));
  }
  FimFormulario();
  if (!P.UsaMotorRelatorio() && ValorConfiguracao("EJECTNOFINAL") == "S") P.NovaPagina();
  P.AtribuiPosicao(0, 0);
}

void TDMImpressaoFormularios::MarcaNotaEmitida(int Documento) {
  cdsMarcaNotaEmitida.Close();
  cdsMarcaNotaEmitida.Params.ParamByName("PK").Value = TValor::Inteiro32(Documento);
  cdsMarcaNotaEmitida.Abre();
  // A note that is not found is passed over without a message.
  if (!cdsMarcaNotaEmitida.IsEmpty()) {
    cdsMarcaNotaEmitida.Edit();
    cdsMarcaNotaEmitida.FieldByName("NOTAEMITIDA").SetAsString("S");
    cdsMarcaNotaEmitida.Post();
    AplicaComTransacao(cdsMarcaNotaEmitida);
  }
  cdsMarcaNotaEmitida.Close();
}

// Lists the first item code of each form after the first, joined by semicolons: forms with items
// 10 and 20, then 30 and 40, then 50 give "30;50". An empty list means that the items do not pass
// to a second form.
std::string TDMImpressaoFormularios::ListaItensQuebra() const {
  std::vector<const TPecaFormulario*> Pecas;
  for (const TPecaFormulario& P : cdsBufferDefinitivo) Pecas.push_back(&P);
  std::stable_sort(Pecas.begin(), Pecas.end(), [](const TPecaFormulario* A, const TPecaFormulario* B) {
    return std::tie(A->NumeroFormulario, A->CodItemNFS) < std::tie(B->NumeroFormulario, B->CodItemNFS);
  });
  std::string Lista;
  bool Procura = false;
  for (size_t I = 0; I < Pecas.size(); ++I) {
    if (I > 0 && Pecas[I]->NumeroFormulario != Pecas[I - 1]->NumeroFormulario) Procura = true;
    // Pieces without an item code sort first within their form, so the search stays on through
    // them until the form's first real item.
    if (!Procura || Pecas[I]->CodItemNFS == 0) continue;
    Lista += (Lista.empty() ? "" : ";") + std::to_string(Pecas[I]->CodItemNFS);
    Procura = false;
  }
  return Lista;
}

void TDMImpressaoFormularios::AjustaMensagensNotasGeradas(const std::string& Chaves) {
  if (!RotinaExpandeMacros()) {
    RegistraLog("Desmembramento de nota: sem rotina de mensagens instalada, as notas geradas ficam com as mensagens"
              " como o procedimento as gravou.");
    return;
  }
  // The split's changes and the messages recomputed over them saved in one
  // transaction: a refusal of either rolls both back, silently, the split
  // keeping its changes.
  struct TMensagensRecusadas : std::exception {};
  try {
    cdsProc_DesmembraNFS.GravaComTransacao({}, [this, &Chaves] {
      cdsCalculaMensagens.Close();
      cdsCalculaMensagens.Params.ParamByName("sPksNota").Value = TValor::Texto(Chaves);
      cdsCalculaMensagens.Abre();
      const char* const Mensagens[] = {"MENSAGEMADICIONAL", "MENSAGEMCALCULADA", "MENSAGEMFISCAL"};
      for (cdsCalculaMensagens.First(); !cdsCalculaMensagens.Eof(); cdsCalculaMensagens.Next()) {
        bool Alguma = false;
        for (const char* M : Mensagens) Alguma = Alguma || !LeTexto(cdsCalculaMensagens, M).empty();
        // A note with none of the three messages is left out of the update.
        if (!Alguma) continue;
        const int Motivo = LeInteiro(cdsCalculaMensagens, "FK_MOTIVOISENCAOICMS");
        const std::string Uf = LeTexto(cdsCalculaMensagens, "UFDESTINATARIO");
        std::string Novas[3];
        // The three texts are worked out before the record is edited, so the new value of one
        // message is not yet in the dataset when the next is expanded.
        for (int I = 0; I < 3; ++I)
          Novas[I] = RotinaExpandeMacros()(LeTexto(cdsCalculaMensagens, Mensagens[I]), cdsCalculaMensagens, Motivo, Uf);
        cdsCalculaMensagens.Edit();
        for (int I = 0; I < 3; ++I) cdsCalculaMensagens.FieldByName(Mensagens[I]).SetAsString(Novas[I]);
        cdsCalculaMensagens.Post();
      }
      // A count of refused records above zero leaves the routine by exception. The handler for
      // this type has to stay ahead of the general one, which would otherwise catch it and show a
      // message.
      if (cdsCalculaMensagens.ApplyUpdates(0) != 0) throw TMensagensRecusadas();
    });
  } catch (const TMensagensRecusadas&) {
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
  }
}

namespace {

// The shared module, or one made for this call and freed at its end.
class TModuloDaChamada {
public:
  explicit TModuloDaChamada(TComponent* Dono) {
    if (ModuloCompartilhado()) {
      FModulo = ModuloCompartilhado();
      return;
    }
    FProprio = new TDMImpressaoFormularios(Dono);
    FModulo = FProprio;
  }
  // FProprio is null when the shared module is in use, so only a module made for this call is
  // deleted.
  ~TModuloDaChamada() { delete FProprio; }
  TDMImpressaoFormularios& operator*() const { return *FModulo; }
  TDMImpressaoFormularios* operator->() const { return FModulo; }

private:
  TDMImpressaoFormularios* FModulo = nullptr;
  TDMImpressaoFormularios* FProprio = nullptr;
};

void Imprime(TDMImpressaoFormularios& M, const std::string& Titulo, int Configuracao, std::uint16_t Copias,
             bool Encadeia, bool ImpressaoObrigatoria, bool PermiteCopias,
             std::function<void(std::string&, std::string&, std::string&)> OnInputEmail, bool SomenteEmail,
             bool SemConfiguracao) {
  // The order matters: GRAFICO can be read only from a loaded layout, and Modo must be set before
  // the report runs, since the wrapping and form breaks made during it depend on that mode.
  M.PkConfiguracao = Configuracao;
  M.Encadeia = Encadeia;
  if (!M.CarregaConfiguracao()) return;
  // Created before Modo is changed, so the mode and the pictures are cleared on every way out from
  // here.
  TEstadoImpressora Estado;
  ObtemImpressora().Modo = M.cdsConfiguracaoFormularios.FieldByName("GRAFICO").AsString() == "S" ? 1 : 0;
  M.RegistraImagens();
  M.ExecutaRelatorio(Titulo, Copias, ImpressaoObrigatoria, PermiteCopias, SomenteEmail, SemConfiguracao,
                     std::move(OnInputEmail));
}

}  // namespace

void ImprimeFormularios(TComponent* Dono, const std::string& Titulo, const std::vector<std::string>& Lista,
                        int Configuracao, std::uint16_t Copias, bool Encadeia, bool ImpressaoObrigatoria,
                        bool PermiteCopias, std::function<void(std::string&, std::string&, std::string&)> OnInputEmail,
                        bool SomenteEmail, bool SemConfiguracao) {
  if (Lista.empty()) return;
  TModuloDaChamada M(Dono);
  M->PkDocumento = 0;
  // The shared module keeps its fields from one call to the next, so each entry point sets the
  // document, the list and ComLista itself.
  M->ListaDocumentos = Lista;
  M->ComLista = true;
  Imprime(*M, Titulo, Configuracao, Copias, Encadeia, ImpressaoObrigatoria, PermiteCopias, std::move(OnInputEmail),
          SomenteEmail, SemConfiguracao);
}

void ImprimeFormularioDocumento(TComponent* Dono, const std::string& Titulo, int Documento, int Configuracao,
                                std::uint16_t Copias, bool Encadeia, bool ImpressaoObrigatoria, bool PermiteCopias,
                                std::function<void(std::string&, std::string&, std::string&)> OnInputEmail,
                                bool SomenteEmail, bool SemConfiguracao) {
  TModuloDaChamada M(Dono);
  M->PkDocumento = Documento;
  M->ListaDocumentos.clear();
  M->ComLista = false;
  // A shared module still holds the count of its last report; starting from 0 makes the first form
  // number 1, the page that ImprimeGrafico does not open itself.
  M->ContadorFormularios = 0;
  Imprime(*M, Titulo, Configuracao, Copias, Encadeia, ImpressaoObrigatoria, PermiteCopias, std::move(OnInputEmail),
          SomenteEmail, SemConfiguracao);
}

void CriaModuloImpressao(TComponent* Dono) {
  // A second call leaves the existing module, and its owner, in place.
  if (!ModuloCompartilhado()) ModuloCompartilhado() = new TDMImpressaoFormularios(Dono);
}

// The destructor sets the shared pointer to null, so calling this twice, or with no module made,
// does nothing.
void LiberaModuloImpressao() { delete ModuloCompartilhado(); }

// Returns 0 for a series that is not found, one without a layout, and a failed read alike; only
// the failure is logged. It uses a module of its own, so the layout loaded in the shared one is
// not touched.
int LeFormularioDaSerie(TComponent* Dono, int Serie) {
  TDMImpressaoFormularios M(Dono);
  try {
    M.cdsConfiguracaoDaSerieNota.Params.ParamByName("PK").Value = TValor::Inteiro32(Serie);
    M.cdsConfiguracaoDaSerieNota.Abre();
    return LeInteiro(M.cdsConfiguracaoDaSerieNota, "FK_CONFIGURACAOFORMULARIOS");
  } catch (const std::exception& E) {
    RegistraLog(std::string("Formulário da série: ") + E.what());
    return 0;
  }
}

// Lays the note out without printing it, to learn at which items it passes to another form, and
// has the server split it there. Where it returns false, Codigos and Chaves are left unchanged. An
// error while laying out is logged, but one from the split itself reaches the caller.
bool DesmembraNotaFiscalFormulario(TComponent* Dono, int Configuracao, int Nota, std::string& Codigos,
                                   std::string& Chaves, TKvClientDataSet* cdsDesmembra) {
  TDMImpressaoFormularios M(Dono);
  M.PkConfiguracao = Configuracao;
  M.PkDocumento = Nota;
  if (!M.CarregaConfiguracao()) return false;
  if (M.cdsConfiguracaoFormularios.FieldByName("NFSPRENUMERADA").AsString() != "S") return false;
  try {
    if (!M.MontaFormularios(Nota)) return false;
  } catch (const std::exception& E) {
    RegistraLog(std::string("Desmembramento de nota: ") + E.what());
    return false;
  }
  const std::string Lista = M.ListaItensQuebra();
  // The note fits on one form, so there is nothing to split.
  if (Lista.empty()) return false;
  // A dataset passed by the caller must already have both parameters. Its messages are not
  // adjusted here, because AjustaMensagensNotasGeradas saves the module's own dataset.
  TKvClientDataSet& D = cdsDesmembra ? *cdsDesmembra : M.cdsProc_DesmembraNFS;
  D.Close();
  D.Params.ParamByName("iPkNotaFiscalSaida").Value = TValor::Inteiro32(Nota);
  D.Params.ParamByName("cItemQuebra").Value = TValor::Texto(Lista);
  ExecutaAguardandoMetodo(Dono, "Quebrando Nota Fiscal", [&D] { D.Abre(); });
  Codigos = LeTexto(D, "CCODIGONOTASGERADAS");
  Chaves = LeTexto(D, "CPKNOTASGERADAS");
  if (!cdsDesmembra) M.AjustaMensagensNotasGeradas(Chaves);
  return true;
}
