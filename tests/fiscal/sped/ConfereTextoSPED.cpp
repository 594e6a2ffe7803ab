/*
 * Reads a SPED text line by line and gathers its faults as messages instead of stopping at the
 * first. ConfereTextoSPED checks the line ends, cuts the line at its bars and looks its register
 * up in the layout table through Linha. Lines with both outer bars are kept, even when their
 * register is unknown, and ConfereContagens compares the totals they declare with the totals
 * counted. That pass comes last because a 9900 or 9990 line may count lines that come after it.
 */
#include "tests/fiscal/sped/ConfereTextoSPED.h"

#include <map>

namespace {

struct TLinha {
  int Numero;
  std::vector<std::string> Campos;  // between the delimiters; the first is REG
};

// Gives one field more than there are bars, so even an empty text gives one empty field and
// Campos[0] can be read without a check. "C100||5" gives "C100", "" and "5".
std::vector<std::string> Separa(std::string_view Interior) {
  std::vector<std::string> Campos;
  size_t Inicio = 0;
  for (size_t Barra = Interior.find('|'); Barra != std::string_view::npos;
       Barra = Interior.find('|', Inicio)) {
    Campos.emplace_back(Interior.substr(Inicio, Barra - Inicio));
    Inicio = Barra + 1;
  }
  Campos.emplace_back(Interior.substr(Inicio));
  return Campos;
}

// Conhecido tells the two null results apart: no row has the code, or rows have it but none of
// their conditions holds.
const TLeiauteRegistro* Linha(std::span<const TLeiauteRegistro> Leiaute, std::string_view Registro,
                              const TContextoSPED& Contexto, bool& Conhecido) {
  Conhecido = false;
  for (const TLeiauteRegistro& L : Leiaute) {
    if (Registro != L.Registro) continue;
    Conhecido = true;
    if (!L.Condicao || L.Condicao(Contexto)) return &L;
  }
  return nullptr;
}

std::string Onde(int Numero) { return "linha " + std::to_string(Numero) + ": "; }

void ConfereContagens(const std::vector<TLinha>& Linhas, std::vector<std::string>& Falhas) {
  std::map<std::string, long long> PorRegistro;
  std::map<char, long long> PorBloco;
  bool TemBloco9 = false;
  for (const TLinha& L : Linhas) {
    ++PorRegistro[L.Campos[0]];
    // An empty REG has no first character, so its line is counted under a blank.
    ++PorBloco[L.Campos[0].empty() ? ' ' : L.Campos[0][0]];
    TemBloco9 = TemBloco9 || L.Campos[0].starts_with('9');
  }
  const auto Confere = [&](const TLinha& L, size_t Campo, long long Esperado, const char* Nome) {
    if (L.Campos.size() > Campo && L.Campos[Campo] == std::to_string(Esperado)) return;
    Falhas.push_back(Onde(L.Numero) + Nome + " deveria ser " + std::to_string(Esperado));
  };
  std::map<std::string, int> Declarados;
  for (const TLinha& L : Linhas) {
    const std::string& Reg = L.Campos[0];
    if (Reg.size() == 4 && Reg.ends_with("990") && Reg != "9990") {
      Confere(L, 1, PorBloco[Reg[0]], (Reg + " (linhas do bloco)").c_str());
    } else if (TemBloco9 && Reg == "9900" && L.Campos.size() > 2) {
      ++Declarados[L.Campos[1]];
      // A register that does not occur counts 0 here, so its 9900 line must declare 0.
      Confere(L, 2, PorRegistro[L.Campos[1]], ("9900 de " + L.Campos[1]).c_str());
    } else if (TemBloco9 && Reg == "9990") {
      Confere(L, 1, PorBloco['9'], "9990 (linhas do bloco 9)");
    } else if (TemBloco9 && Reg == "9999") {
      Confere(L, 1, static_cast<long long>(Linhas.size()), "9999 (linhas do arquivo)");
    }
  }
  if (!TemBloco9) return;
  for (const auto& [Registro, Quantidade] : PorRegistro) {
    // operator[] gives 0 for a register without a 9900 line, so a missing line and a repeated one
    // are both reported.
    if (Declarados[Registro] != 1)
      Falhas.push_back("registro " + Registro + " com " + std::to_string(Declarados[Registro]) +
                       " linhas 9900 em vez de uma");
  }
}

}  // namespace

std::vector<std::string> ConfereTextoSPED(std::string_view Texto,
                                          std::span<const TLeiauteRegistro> Leiaute,
                                          const TContextoSPED& Contexto) {
  std::vector<std::string> Falhas;
  std::vector<TLinha> Linhas;
  if (!Texto.empty() && !Texto.ends_with("\r\n"))
    Falhas.push_back("a última linha não termina em CR LF");
  int Numero = 0;
  size_t Inicio = 0;
  while (Inicio < Texto.size()) {
    ++Numero;
    size_t Fim = Texto.find('\n', Inicio);
    if (Fim == std::string_view::npos) Fim = Texto.size();
    std::string_view Conteudo = Texto.substr(Inicio, Fim - Inicio);
    Inicio = Fim + 1;
    if (Fim < Texto.size() && !Conteudo.ends_with('\r'))
      Falhas.push_back(Onde(Numero) + "LF sem CR");
    if (Conteudo.ends_with('\r')) Conteudo.remove_suffix(1);
    if (Conteudo.find('\r') != std::string_view::npos)
      Falhas.push_back(Onde(Numero) + "CR fora do fim da linha");
    // A lone | would pass as both its own start and end, hence the size test. A line skipped here
    // still uses up its number but stays out of the counts.
    if (Conteudo.size() < 2 || !Conteudo.starts_with('|') || !Conteudo.ends_with('|')) {
      Falhas.push_back(Onde(Numero) + "não começa e termina com |");
      continue;
    }
    TLinha L{Numero, Separa(Conteudo.substr(1, Conteudo.size() - 2))};
    bool Conhecido = false;
    const TLeiauteRegistro* Registro = Linha(Leiaute, L.Campos[0], Contexto, Conhecido);
    if (!Conhecido) {
      Falhas.push_back(Onde(Numero) + "registro desconhecido \"" + L.Campos[0] + "\"");
    } else if (!Registro) {
      Falhas.push_back(Onde(Numero) + "registro " + L.Campos[0] + " fora do seu leiaute");
    } else if (static_cast<int>(L.Campos.size()) != Registro->Campos) {
      Falhas.push_back(Onde(Numero) + "registro " + L.Campos[0] + " com " +
                       std::to_string(L.Campos.size()) + " campos em vez de " +
                       std::to_string(Registro->Campos));
    }
    Linhas.push_back(std::move(L));
  }
  ConfereContagens(Linhas, Falhas);
  return Falhas;
}

std::string JuntaLinhas(const std::vector<std::string>& Linhas) {
  std::string Texto;
  for (const std::string& L : Linhas) Texto += L + "\r\n";
  return Texto;
}
