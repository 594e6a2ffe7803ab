/*
 * Turns the text of a tax table into rows and checks its validity date. LeArquivoIBPT cuts the
 * text into lines and passes each non-blank one after the first to LeLinhaIBPT, which has
 * SeparaCamposLinhaIBPT split it and then converts the columns by position. An EArquivoIBPT raised
 * for a line is not caught here, so one short line ends the whole read without rows.
 * VigenciaRecusadaIBPT works on a row already read.
 */
#include "regras/exportacoes/TabelaIBPT.h"

#include "platform/base/DataDigitada.h"
#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesNumero.h"

namespace {

TDecimal PercentualIBPT(const std::string& Texto) { return TDecimal::DeReal(StrToNumero(Utf8::Apara(Texto)), 2); }

bool LetraIBPT(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z'); }

}  // namespace

std::vector<std::string> SeparaCamposLinhaIBPT(std::string_view Linha, int NumeroLinha) {
  std::vector<std::string> Campos;
  size_t Inicio = 0;
  // Stops at twelve fields, so separators after the twelfth stay inside the last column.
  while (Campos.size() + 1 < ColunasLinhaIBPT) {
    const size_t Separador = Linha.find(';', Inicio);
    if (Separador == std::string_view::npos) break;
    Campos.emplace_back(Linha.substr(Inicio, Separador - Inicio));
    Inicio = Separador + 1;
  }
  // Eleven separators leave eleven fields and are reported as 12 columns; an empty line is
  // reported as 1.
  if (Campos.size() + 1 < ColunasLinhaIBPT)
    throw EArquivoIBPT("Linha " + std::to_string(NumeroLinha) + " do arquivo do IBPT: " +
                       std::to_string(Campos.size() + 1) + " colunas, e não " + std::to_string(ColunasLinhaIBPT) +
                       ".");
  Campos.emplace_back(Linha.substr(Inicio));
  return Campos;
}

std::string FormataCodigoNCM(std::string_view Codigo) {
  // Counts bytes and does not test for digits: "01012100" becomes "0101.21.00".
  if (Codigo.size() != 8) return std::string(Codigo);
  return std::string(Codigo.substr(0, 4)) + "." + std::string(Codigo.substr(4, 2)) + "." +
         std::string(Codigo.substr(6, 2));
}

std::string MontaMascaraArquivoIBPT(std::string_view Uf) { return "TabelaIBPTax" + std::string(Uf) + ".csv"; }

bool MembroArquivoIBPT(std::string_view Nome) {
  constexpr std::string_view Prefixo = "TabelaIBPTax", Sufixo = ".csv";
  // The length is compared first, so both letter positions exist when they are indexed.
  return Nome.size() == Prefixo.size() + 2 + Sufixo.size() && Nome.substr(0, Prefixo.size()) == Prefixo &&
         LetraIBPT(Nome[Prefixo.size()]) && LetraIBPT(Nome[Prefixo.size() + 1]) &&
         Nome.substr(Prefixo.size() + 2) == Sufixo;
}

TLinhaIBPT LeLinhaIBPT(std::string_view Linha, int NumeroLinha) {
  const std::vector<std::string> C = SeparaCamposLinhaIBPT(Linha, NumeroLinha);
  TLinhaIBPT L;
  L.NumeroLinha = NumeroLinha;
  L.Codigo = FormataCodigoNCM(Utf8::Apara(C[0]));
  L.Ex = Utf8::Apara(C[1]);
  L.Tipo = Utf8::Apara(C[2]);
  L.Descricao = Utf8::Apara(C[3]);
  L.FederalNacional = PercentualIBPT(C[4]);
  L.FederalImportado = PercentualIBPT(C[5]);
  L.Estadual = PercentualIBPT(C[6]);
  L.Municipal = PercentualIBPT(C[7]);
  L.VigenciaInicioTexto = Utf8::Apara(C[8]);
  L.VigenciaInicio = TextoParaData(L.VigenciaInicioTexto);
  L.VigenciaFim = TextoParaData(Utf8::Apara(C[9]));
  L.Chave = Utf8::Apara(C[10]);
  L.Versao = Utf8::Apara(C[11]);
  L.Fonte = Utf8::Apara(C[12]);
  return L;
}

std::vector<TLinhaIBPT> LeArquivoIBPT(std::string_view Texto) {
  std::vector<TLinhaIBPT> Linhas;
  int Numero = 0;
  for (size_t Inicio = 0; Inicio < Texto.size();) {
    size_t Fim = Texto.find('\n', Inicio);
    // A last line without a line feed ends at the text's end; Inicio then passes the size and the
    // loop stops.
    if (Fim == std::string_view::npos) Fim = Texto.size();
    std::string_view Linha = Texto.substr(Inicio, Fim - Inicio);
    if (!Linha.empty() && Linha.back() == '\r') Linha.remove_suffix(1);
    Inicio = Fim + 1;
    // Numero goes up before the blank test, so error messages give the line's place in the file,
    // header and blank lines included.
    if (++Numero == 1 || Utf8::Apara(std::string(Linha)).empty()) continue;
    Linhas.push_back(LeLinhaIBPT(Linha, Numero));
  }
  return Linhas;
}

std::string VigenciaRecusadaIBPT(TDateTime Cadastrada, const TLinhaIBPT& Linha) {
  // 0 stands for no stored date; an equal start date is accepted.
  if (Cadastrada == 0 || !(Linha.VigenciaInicio < Cadastrada)) return "";
  return "Vigencia Inicio cadastrada: " + FormatDateTime("dd/mm/yy", Cadastrada) +
         "\r\nSuperior à do arquivo de importação: " + Linha.VigenciaInicioTexto;
}
