/*
 * Turns the text of a municipality's return file into notes, or into messages with no notes at
 * all. Both readers first compare the header's registration with the company's, then walk the
 * lines with a byte offset that ProximaLinhaRps advances, and demand a trailer "9" at the end.
 * Fields are cut by column in one function per layout. The error report is separate: it accepts
 * any line ending and carries the RPS of a "2" line over to the "3" lines that follow.
 */
#include "regras/servicos/RetornoRps.h"

#include "nfse/providers/ISSBarueri/ISSBarueri.h"
#include "nfse/providers/ISSBarueri/ISSBarueriLayout.h"
#include <algorithm>
#include <cstdio>

#include "platform/base/InteiroEstrito.h"
#include "platform/base/Texto.h"

using NFSe::ColunaBarueri;
using NFSe::DataBarueri;

namespace {

constexpr const char* SemRodapeRps = "Rodapé do arquivo não encontrado.";

// Lets a registration written "1.234-5" equal "12345"; leading zeros and other signs still count
// as differences.
std::string SemSinaisRps(const std::string& Texto) {
  std::string R;
  for (char C : Texto)
    if (C != '-' && C != '.' && C != ',') R += C;
  return R;
}

// Text that is not a strict integer gives 0, so a bad number in one line does not stop the
// reading.
int64_t InteiroRetornoRps(const std::string& Texto) { return TentaLeInteiroEstrito(Texto).value_or(0); }

// The registration of the header is the company's; else the two messages.
bool InscricaoConfere(const std::string& Texto, size_t Inicio, size_t Fim, const std::string& CCM,
                      TLeituraRetornoRps& Leitura) {
  // The positions are 1-based and inclusive: 5 to 12 copies 8 characters from offset 4.
  const std::string DoArquivo = Utf8::Copia(Texto, Inicio - 1, Fim - Inicio + 1);
  if (SemSinaisRps(Utf8::Apara(DoArquivo)) == SemSinaisRps(Utf8::Apara(CCM))) return true;
  Leitura.Erros = {"Inscrição municipal do arquivo:" + DoArquivo + " não corresponde a esta empresa.", SemRodapeRps};
  return false;
}

// The line from Inicio to its CR LF; false when it has none.
bool ProximaLinhaRps(const std::string& Texto, size_t& Inicio, std::string& Linha) {
  const size_t Fim = Texto.find("\r\n", Inicio);
  // An unterminated line leaves Inicio and Linha untouched, and both readers then refuse the file.
  if (Fim == std::string::npos) return false;
  Linha = Texto.substr(Inicio, Fim - Inicio);
  Inicio = Fim + 2;
  return true;
}

TNFSeRetornoRps LinhaSaoPaulo(const std::string& L) {
  TNFSeRetornoRps N;
  N.NumeroNota = InteiroRetornoRps(ColunaBarueri(L, 2, 9));
  N.Data = DataBarueri(ColunaBarueri(L, 10, 17));
  N.CodigoVerificacaoNFS = ColunaBarueri(L, 24, 31);
  N.TipoRPS = ColunaBarueri(L, 32, 36);
  N.SerieRPS = ColunaBarueri(L, 37, 41);
  N.NumeroRPS = InteiroRetornoRps(ColunaBarueri(L, 42, 53));
  N.DataEmissaoRPS = DataBarueri(ColunaBarueri(L, 54, 61));
  N.SituacaoNF = ColunaBarueri(L, 419, 419);
  return N;
}

TNFSeRetornoRps LinhaBarueri(const std::string& L) {
  TNFSeRetornoRps N;
  N.NumeroNota = InteiroRetornoRps(ColunaBarueri(L, 7, 12));
  N.Data = DataBarueri(ColunaBarueri(L, 13, 20));
  N.TipoRPS = ColunaBarueri(L, 32, 36);
  N.SerieRPS = ColunaBarueri(L, 51, 54);
  N.NumeroRPS = InteiroRetornoRps(ColunaBarueri(L, 55, 64));
  // This layout's RPS date is filled with the note's own date, and the verification code stays
  // empty.
  N.DataEmissaoRPS = N.Data;
  N.SituacaoNF = ColunaBarueri(L, 67, 67);
  return N;
}

}  // namespace

TLeituraRetornoRps LeRetornoRpsSaoPaulo(const std::string& Texto, const std::string& CCM) {
  TLeituraRetornoRps Leitura;
  if (!InscricaoConfere(Texto, 5, 12, CCM, Leitura)) return Leitura;
  // The header's 28 characters and its line end.
  size_t Inicio = Utf8::Copia(Texto, 0, 30).size();
  while (Inicio < Texto.size() && Texto[Inicio] == '2') {
    std::string Linha;
    // A fresh result drops the notes already read, so a truncated file never yields part of its
    // notes.
    if (!ProximaLinhaRps(Texto, Inicio, Linha)) return {{}, {SemRodapeRps}};
    Leitura.Notas.push_back(LinhaSaoPaulo(Linha));
  }
  // The first line that is not "2" must be the trailer. Only its first character is looked at, so
  // it needs no CR LF.
  if (Inicio >= Texto.size() || Texto[Inicio] != '9') return {{}, {SemRodapeRps}};
  return Leitura;
}

TLeituraRetornoRps LeRetornoRpsBarueri(const std::string& Texto, const std::string& CCM) {
  TLeituraRetornoRps Leitura;
  if (!InscricaoConfere(Texto, 2, 8, CCM, Leitura)) return Leitura;
  size_t Inicio = 0;
  std::string Linha;
  // The header is skipped up to its line end, whatever its length.
  if (!ProximaLinhaRps(Texto, Inicio, Linha)) return {{}, {SemRodapeRps}};
  while (Inicio < Texto.size() && Texto[Inicio] != '9') {
    if (!ProximaLinhaRps(Texto, Inicio, Linha)) return {{}, {SemRodapeRps}};
    // Other record types are passed over, but they too must end in CR LF.
    if (Linha.starts_with("2")) Leitura.Notas.push_back(LinhaBarueri(Linha));
  }
  if (Inicio >= Texto.size()) return {{}, {SemRodapeRps}};
  return Leitura;
}

std::string LinkImpressaoNFSe(const std::string& Host, const std::string& CCM, int64_t NumeroNota,
                              const std::string& CodigoVerificacao) {
  std::string Digitos;
  for (char C : CCM)
    if (C >= '0' && C <= '9') Digitos += C;
  return Host + "/contribuinte/notaprint.aspx?inscricao=" + Utf8::CodificaUrl(Digitos) +
         "&nf=" + Utf8::CodificaUrl(std::to_string(NumeroNota)) + "&verificacao=" + Utf8::CodificaUrl(CodigoVerificacao);
}

std::string ErrosRetornoBarueri(const std::string& Texto) {
  using NFSe::TVEZuNFSeProviderISSBarueri;
  std::string Saida, Serie, Rps;
  size_t Inicio = 0;
  // Numero counts empty lines as well, so it matches the line's position in the file.
  for (int Numero = 1; Inicio < Texto.size(); ++Numero) {
    size_t Fim = Texto.find_first_of("\r\n", Inicio);
    if (Fim == std::string::npos) Fim = Texto.size();
    std::string Linha = Texto.substr(Inicio, Fim - Inicio);
    // CR LF is stepped over as one ending, a lone CR or LF as one character. On a last line
    // without an ending, Inicio passes the size and the loop stops.
    Inicio = Fim + (Texto.compare(Fim, 2, "\r\n") == 0 ? 2 : 1);
    const char Tipo = Linha.empty() ? ' ' : Linha[0];
    if (Tipo == '2') {
      Serie = ColunaBarueri(Linha, 7, 10);
      Rps = ColunaBarueri(Linha, 16, 25);
    } else if (Tipo != '3') {
      Serie.clear();
      Rps.clear();
    }
    std::vector<std::string> Codigos;
    // Groups are peeled off from the right and inserted at the front, which keeps the file's
    // order: a line ending in "101;205;" gives 205 first, then 101 before it. The first ending
    // that is not three digits and ";" stops the peeling.
    while (Linha.size() >= 4) {
      const std::string Grupo = Linha.substr(Linha.size() - 4);
      if (Grupo[3] != ';' || !std::all_of(Grupo.begin(), Grupo.begin() + 3, [](char C) { return C >= '0' && C <= '9'; }))
        break;
      Codigos.insert(Codigos.begin(), Grupo.substr(0, 3));
      Linha.resize(Linha.size() - 4);
    }
    for (const std::string& Codigo : Codigos) {
      char NumeroLinha[16];
      std::snprintf(NumeroLinha, sizeof NumeroLinha, "%-4d", Numero);
      Saida += std::string("Linha do Texto: ") + NumeroLinha + "   Tipo Registro: " +
               (Tipo == '1' || Tipo == '2' || Tipo == '3' || Tipo == '9' ? std::string(1, Tipo) : std::string()) +
               "   Erro: " + Codigo;
      if (!Rps.empty()) Saida += "   RPS: " + Rps + "   Série: " + Serie;
      const int Valor = TVEZuNFSeProviderISSBarueri::DecodificaCodigoErro(Codigo);
      if (TVEZuNFSeProviderISSBarueri::DescreveCodigoErro(Valor) != "Desconhecido")
        Saida += "\r\nMensagem: " + TVEZuNFSeProviderISSBarueri::DescreveCodigoErro(Valor) +
                 "\r\nSolução.: " + TVEZuNFSeProviderISSBarueri::DescreveCorrecaoErro(Valor);
      Saida += "\r\n\r\n";
    }
  }
  return Saida;
}
