/*
 * Checks the layout of fiscal text files held in memory and answers the failures as messages in
 * Portuguese, an empty list when none was found. Each checker splits the bytes into records, tests
 * their widths or fields, and then, where the layout has them, compares totals and links between
 * records. They go on after a failure to report as much as they can, stopping early only where the
 * rest could not be read sensibly. The split by CR LF is shared, except by FalhasContmatic, whose
 * last record must have no line end. Calls are independent: the only static data are constant
 * tables.
 */
#include "tests/comum/VerificaArquivosFiscais.h"

#include <openssl/evp.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// Every line, the last included, must end in CR LF. A remainder without it is reported but still
// kept, so "a\r\nb" gives two lines and one failure; empty input gives no lines and no failure.
std::vector<std::string> LinhasCrLf(std::string_view Bytes, std::vector<std::string>& Falhas) {
  std::vector<std::string> Linhas;
  size_t Inicio = 0;
  while (Inicio < Bytes.size()) {
    const size_t Fim = Bytes.find("\r\n", Inicio);
    if (Fim == std::string_view::npos) {
      Falhas.push_back("última linha sem CR LF");
      Linhas.emplace_back(Bytes.substr(Inicio));
      break;
    }
    const std::string_view Linha = Bytes.substr(Inicio, Fim - Inicio);
    // The cut is made at the first CR LF pair, so a CR or LF still inside the line stands alone.
    if (Linha.find_first_of("\r\n") != std::string_view::npos)
      Falhas.push_back("linha " + std::to_string(Linhas.size() + 1) + " com CR ou LF solto");
    Linhas.emplace_back(Linha);
    Inicio = Fim + 2;
  }
  return Linhas;
}

// Empty text answers true, so callers pass a piece of fixed width or test the size themselves.
bool SoDigitos(std::string_view Texto) {
  for (char C : Texto)
    if (C < '0' || C > '9') return false;
  return true;
}

// Numeric fields (1-based position, width) of each Sintegra register.
const std::map<std::string, std::vector<std::pair<int, int>>>& CamposNumericosSintegra() {
  // A range may be wide: {57, 69} checks columns 57 to 125 in one go. A register without an entry
  // here gets no digit check.
  static const std::map<std::string, std::vector<std::pair<int, int>>> Campos = {
      {"10", {{3, 14}, {98, 10}, {108, 8}, {116, 8}, {124, 3}}},
      {"11", {{37, 5}, {79, 8}, {115, 12}}},
      {"50", {{3, 14}, {31, 8}, {46, 6}, {52, 4}, {57, 69}}},
      {"51", {{3, 14}, {31, 8}, {44, 6}, {50, 4}, {54, 52}}},
      {"54", {{3, 14}, {19 + 3, 6}, {28, 4}, {35, 3}, {52, 75}}},
      {"61", {{31, 8}, {39, 2}, {46, 12}, {58, 68}}},
      {"74", {{3, 8}, {25, 27}, {52, 14}}},
      {"75", {{3, 16}, {100, 27}}},
      {"90", {{3, 14}, {126, 1}}},
  };
  return Campos;
}

// Lower-case hexadecimal, two digits per byte: 32 characters for an MD5. The comparison with the
// file is therefore sensitive to case.
std::string Md5Hex(std::string_view Bytes) {
  unsigned char Resumo[EVP_MAX_MD_SIZE];
  unsigned int Tamanho = 0;
  EVP_Digest(Bytes.data(), Bytes.size(), Resumo, &Tamanho, EVP_md5(), nullptr);
  std::string Hex;
  char Par[3];
  for (unsigned I = 0; I < Tamanho; ++I) {
    std::snprintf(Par, sizeof Par, "%02x", Resumo[I]);
    Hex += Par;
  }
  return Hex;
}

std::vector<std::string> Campos(const std::string& Linha) {
  std::vector<std::string> Resultado;
  std::string Campo;
  std::istringstream Fluxo(Linha);
  while (std::getline(Fluxo, Campo, '|')) Resultado.push_back(Campo);
  // getline gives nothing after a final bar, so the empty last field is put back: "10|a|" has
  // three fields, as "10|a|b" has.
  if (!Linha.empty() && Linha.back() == '|') Resultado.emplace_back();
  return Resultado;
}

}  // namespace

std::vector<std::string> FalhasSintegra(std::string_view Bytes) {
  std::vector<std::string> Falhas;
  const std::vector<std::string> Linhas = LinhasCrLf(Bytes, Falhas);
  static const std::vector<std::string> Ordem = {"10", "11", "50", "51", "53", "54", "55", "56", "57", "60", "61",
                                                 "70", "71", "74", "75", "76", "77", "85", "86", "88", "90"};
  std::map<std::string, long> Contagem;
  size_t PosicaoOrdem = 0;
  for (size_t I = 0; I < Linhas.size(); ++I) {
    const std::string& L = Linhas[I];
    const std::string Onde = "linha " + std::to_string(I + 1);
    if (L.size() != 126) Falhas.push_back(Onde + " com " + std::to_string(L.size()) + " caracteres");
    const std::string Tipo = L.substr(0, 2);
    // The search starts at the last accepted type, so a type may repeat or be skipped but not come
    // back. After 10, 11 and 54, a 50 is not found from 54 onwards; it is reported and the
    // position stays at 54 for the next line.
    size_t P = PosicaoOrdem;
    while (P < Ordem.size() && Ordem[P] != Tipo) ++P;
    if (P == Ordem.size())
      Falhas.push_back(Onde + ": tipo " + Tipo + " fora da ordem");
    else
      PosicaoOrdem = P;
    ++Contagem[Tipo];
    const auto Numericos = CamposNumericosSintegra().find(Tipo);
    if (Numericos != CamposNumericosSintegra().end() && L.size() == 126)
      for (const auto& [Posicao, Largura] : Numericos->second)
        if (!SoDigitos(std::string_view(L).substr(Posicao - 1, Largura)))
          Falhas.push_back(Onde + ": campo numérico na posição " + std::to_string(Posicao) + " com \"" +
                           L.substr(Posicao - 1, Largura) + "\"");
  }
  // The totals are cut from fixed columns of the last line, so without a full register 90 there
  // the remaining checks are left out.
  if (Linhas.empty() || Linhas.back().substr(0, 2) != "90" || Linhas.back().size() != 126) {
    Falhas.push_back("sem registro 90 ao final");
    return Falhas;
  }
  if (Linhas.size() < 3 || Linhas[0].substr(0, 2) != "10" || Linhas[1].substr(0, 2) != "11")
    Falhas.push_back("sem registros 10 e 11 ao início");
  // Columns 31 to 125 have room for nine blocks of ten characters, a type of two and a count of
  // eight: "5000000012" declares 12 of type 50. Type 99 carries the number of lines of the whole
  // file, register 90 included. Two blanks in place of a type end the list.
  const std::string Totais = Linhas.back().substr(30, 95);
  std::map<std::string, long> Declarados;
  // Stays -1 without a block 99, which no number of lines can equal.
  long Total = -1;
  for (size_t P = 0; P + 10 <= Totais.size() && Totais.substr(P, 2) != "  "; P += 10) {
    const std::string Tipo = Totais.substr(P, 2), Conta = Totais.substr(P + 2, 8);
    if (!SoDigitos(Conta)) {
      Falhas.push_back("registro 90 com total \"" + Conta + "\"");
      break;
    }
    if (Tipo == "99")
      Total = std::stol(Conta);
    else
      Declarados[Tipo] = std::stol(Conta);
  }
  if (Total != static_cast<long>(Linhas.size()))
    Falhas.push_back("registro 90 declara " + std::to_string(Total) + " linhas de " + std::to_string(Linhas.size()));
  // Reading Declarados adds a zero for a type the trailer leaves out. The next loop is not misled
  // by it, since such a type is in Contagem.
  for (const auto& [Tipo, Conta] : Contagem)
    if (Tipo != "10" && Tipo != "11" && Tipo != "90" && Declarados[Tipo] != Conta)
      Falhas.push_back("registro 90 declara " + std::to_string(Declarados[Tipo]) + " do tipo " + Tipo + " de " +
                       std::to_string(Conta));
  for (const auto& [Tipo, Conta] : Declarados)
    if (!Contagem.count(Tipo)) Falhas.push_back("registro 90 declara o tipo " + Tipo + " ausente");
  // The last column is a single digit, "1" for the usual lone register 90.
  if (Linhas.back().substr(125, 1) != std::to_string(Contagem["90"]))
    Falhas.push_back("registro 90 declara outra quantidade de registros 90");
  return Falhas;
}

std::vector<std::string> FalhasModelo21(std::string_view Mestre, std::string_view Itens, std::string_view Cadastro) {
  std::vector<std::string> Falhas;
  const std::pair<const char*, std::string_view> Arquivos[] = {
      {"mestre", Mestre}, {"item", Itens}, {"cadastro", Cadastro}};
  // Filled in the order of Arquivos: 0 is the master, 1 the items and 2 the customer file.
  std::vector<std::vector<std::string>> Registros;
  for (const auto& [Nome, Bytes] : Arquivos) {
    Registros.push_back(LinhasCrLf(Bytes, Falhas));
    for (size_t I = 0; I < Registros.back().size(); ++I) {
      const std::string& R = Registros.back()[I];
      const std::string Onde = std::string(Nome) + " linha " + std::to_string(I + 1);
      if (R.size() != 254) {
        Falhas.push_back(Onde + " com " + std::to_string(R.size()) + " caracteres");
        continue;
      }
      // The last 32 of the 254 characters are the digest of the 222 before them.
      if (R.substr(222) != Md5Hex(std::string_view(R).substr(0, 222)))
        Falhas.push_back(Onde + ": código de autenticação não é o MD5 dos 222 caracteres");
    }
  }
  const auto& M = Registros[0];
  const auto& It = Registros[1];
  if (M.size() != Registros[2].size()) Falhas.push_back("mestre e cadastro com quantidades diferentes");
  // The 1-based number of the first item no master has claimed. Each master must point at it, then
  // claims the items that follow with its own number and document. If items 1 to 3 belong to the
  // first master, Esperada becomes 4 and the second must say 000000004.
  size_t Esperada = 1;
  for (size_t I = 0; I < M.size(); ++I) {
    // Already reported for its length, and its fields could not be cut at the right columns.
    if (M[I].size() != 254) continue;
    const std::string Numero = M[I].substr(94, 9), Documento = M[I].substr(0, 14);
    const std::string Linha = M[I].substr(200, 9);
    if (!SoDigitos(Linha) || std::stoul(Linha) != Esperada) {
      Falhas.push_back("mestre linha " + std::to_string(I + 1) + " aponta o item " + Linha + " em vez de " +
                       std::to_string(Esperada));
      // A wrong pointer claims no items, so the next master is still compared with the same
      // Esperada.
      continue;
    }
    // The number sits in columns 95 to 103 of the master but 34 to 42 of the item; the document
    // opens both. An item of the wrong length ends the run.
    while (Esperada <= It.size() && It[Esperada - 1].size() == 254 && It[Esperada - 1].substr(33, 9) == Numero &&
           It[Esperada - 1].substr(0, 14) == Documento)
      ++Esperada;
  }
  // With every item claimed, Esperada is one past the last: 4 for three items.
  if (Esperada != It.size() + 1) Falhas.push_back("itens que nenhum mestre aponta em sequência");
  return Falhas;
}

std::vector<std::string> FalhasREDF(std::string_view Bytes) {
  std::vector<std::string> Falhas;
  if (Bytes.substr(0, 3) != "\xEF\xBB\xBF") {
    Falhas.push_back("sem a marca de ordem de bytes");
    return Falhas;
  }
  // The three bytes of the mark are taken off first, or the first line would not begin with its
  // type.
  const std::vector<std::string> Linhas = LinhasCrLf(Bytes.substr(3), Falhas);
  // The counts include an empty field after a closing bar, so they equal the number of bars plus
  // one: a type 10 line needs four bars.
  static const std::map<std::string, size_t> CamposPorTipo = {{"10", 5},  {"20", 24}, {"30", 12}, {"40", 15},
                                                              {"50", 16}, {"60", 4},  {"90", 6}};
  std::map<std::string, long> Contagem;
  for (size_t I = 0; I < Linhas.size(); ++I) {
    const std::vector<std::string> C = Campos(Linhas[I]);
    const std::string Tipo = C.empty() ? "" : C[0];
    const auto Esperados = CamposPorTipo.find(Tipo);
    if (Esperados == CamposPorTipo.end()) {
      Falhas.push_back("linha " + std::to_string(I + 1) + " de tipo desconhecido");
      continue;
    }
    if (C.size() != Esperados->second)
      Falhas.push_back("linha " + std::to_string(I + 1) + " (tipo " + Tipo + ") com " + std::to_string(C.size()) +
                       " campos");
    // A known type with the wrong number of fields is counted all the same, so that one fault is
    // not reported again in the totals.
    ++Contagem[Tipo];
  }
  if (Linhas.empty() || Campos(Linhas.front())[0] != "10") Falhas.push_back("sem registro 10 ao início");
  if (Linhas.empty() || Campos(Linhas.back())[0] != "90") {
    Falhas.push_back("sem registro 90 ao final");
    return Falhas;
  }
  const std::vector<std::string> Final = Campos(Linhas.back());
  const char* Tipos[] = {"20", "30", "40", "50", "60"};
  // Field 0 is the type itself; fields 1 to 5 carry the counts in the order of Tipos, in five
  // digits, so two records of type 30 need "00002" in field 2. A trailer too short for all five is
  // read as far as it goes.
  for (size_t I = 0; I < 5 && I + 1 < Final.size(); ++I)
    if (Final[I + 1].size() != 5 || !SoDigitos(Final[I + 1]) || std::stol(Final[I + 1]) != Contagem[Tipos[I]])
      Falhas.push_back(std::string("registro 90 declara ") + Final[I + 1] + " do tipo " + Tipos[I] + " de " +
                       std::to_string(Contagem[Tipos[I]]));
  return Falhas;
}

// Binary mode keeps each CR LF as it is in the file. A file that cannot be opened gives an empty
// string.
std::string LeBytesArquivo(const std::string& Caminho) {
  std::ifstream Entrada(Caminho, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(Entrada), {});
}

std::vector<std::string> FalhasContmatic(std::string_view Bytes) {
  std::vector<std::string> Falhas;
  // No records at all is a valid file here.
  if (Bytes.empty()) return Falhas;
  if (Bytes.ends_with("\r\n")) Falhas.push_back("quebra de linha ao final");
  std::vector<std::string> Registros;
  for (size_t Inicio = 0;;) {
    const size_t Fim = Bytes.find("\r\n", Inicio);
    Registros.emplace_back(Bytes.substr(Inicio, Fim == std::string_view::npos ? Fim : Fim - Inicio));
    // A line end that closes the file was reported above; stopping here keeps it from adding an
    // empty record.
    if (Fim == std::string_view::npos || Fim + 2 >= Bytes.size()) break;
    Inicio = Fim + 2;
  }
  for (size_t I = 0; I < Registros.size(); ++I) {
    const std::string& R = Registros[I];
    const std::string Onde = "registro " + std::to_string(I + 1);
    if (R.find_first_of("\r\n") != std::string::npos) Falhas.push_back(Onde + " com CR ou LF solto");
    if (R.starts_with("R1")) {
      if (R.size() != 595) Falhas.push_back(Onde + " (R1) com " + std::to_string(R.size()) + " caracteres");
    } else if (R.starts_with("R2")) {
      // Two widths are accepted for R2, 131 and 95.
      if (R.size() != 131 && R.size() != 95)
        Falhas.push_back(Onde + " (R2) com " + std::to_string(R.size()) + " caracteres");
      if (I == 0) Falhas.push_back(Onde + " (R2) sem R1 antes");
    } else {
      Falhas.push_back(Onde + " de tipo desconhecido");
    }
  }
  return Falhas;
}

std::vector<std::string> FalhasFolli(std::string_view Bytes, TArquivoFolliVerificado Arquivo) {
  std::vector<std::string> Falhas;
  const std::vector<std::string> Linhas = LinhasCrLf(Bytes, Falhas);
  const bool Notas = Arquivo == TArquivoFolliVerificado::Entradas || Arquivo == TArquivoFolliVerificado::Saidas;
  // Header width of a note: 53 in Saidas, 47 in Entradas. Lines one character shorter pass as
  // headers too, so 52 or 46 is accepted; any other line of a note file must have 311.
  const size_t Cabecalho = Arquivo == TArquivoFolliVerificado::Saidas ? 53 : 47;
  for (size_t I = 0; I < Linhas.size(); ++I) {
    const std::string& L = Linhas[I];
    const std::string Onde = "linha " + std::to_string(I + 1) + " com " + std::to_string(L.size()) + " caracteres";
    if (Notas) {
      const bool EhCabecalho = L.size() == Cabecalho || L.size() == Cabecalho - 1;
      if (!EhCabecalho && L.size() != 311) Falhas.push_back(Onde);
      if (I == 0 && !EhCabecalho) Falhas.push_back("o arquivo não começa por um cabeçalho de nota");
    } else if (Arquivo == TArquivoFolliVerificado::Produtos) {
      // The prefix tells the length of what follows it: "598," takes 4 characters and 598 more
      // make 602. Likewise "275," and 275 make the 279 of the last case.
      if (L.size() != 602 || !L.starts_with("598,")) Falhas.push_back(Onde);
    } else if (L.size() != 279 || !L.starts_with("275,")) {
      Falhas.push_back(Onde);
    }
  }
  return Falhas;
}
