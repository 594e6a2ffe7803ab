#include "platform/data/CodificacaoPacote.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>

#include "platform/data/ErrosDados.h"
#include "platform/data/LeituraLote.h"
#include "platform/data/Registro.h"

namespace {

constexpr char Assinatura[] = {'K', 'V', 'D', 'P'};
constexpr uint8_t Versao = 1;
constexpr uint8_t TipoPacote = 1, TipoDelta = 2;
constexpr uint8_t BitFim = 1;
constexpr uint8_t BitRequired = 1, BitReadOnly = 2;

// Value tags; their numbers are the format.
enum Etiqueta : uint8_t {
  eNulo = 0,
  eFalso = 1,
  eVerdadeiro = 2,
  eInteiro16 = 3,
  eInteiro32 = 4,
  eInteiro64 = 5,
  eReal = 6,
  eDecimal = 7,
  eTexto = 8,
  eData = 9,
  eHora = 10,
  eDataHora = 11,
  eBytes = 12
};

[[noreturn]] void Invalido() { throw EDatabaseError("Pacote de dados inválido."); }

class TEscrita {
public:
  explicit TEscrita(std::string& Destino) : FDestino(Destino) {}

  void Byte(uint8_t B) { FDestino.push_back(static_cast<char>(B)); }
  void Natural(uint64_t V) {
    while (V >= 0x80) {
      Byte(static_cast<uint8_t>(V | 0x80));
      V >>= 7;
    }
    Byte(static_cast<uint8_t>(V));
  }
  void Inteiro(int64_t V) { Natural((static_cast<uint64_t>(V) << 1) ^ static_cast<uint64_t>(V >> 63)); }
  void Texto(std::string_view T) {
    Natural(T.size());
    FDestino.append(T);
  }

private:
  std::string& FDestino;
};

struct TNaturalLido {
  uint64_t Valor;
  size_t Bytes;
};

// A natural of more than three bytes, or one near the end of the bytes: out
// of line, as few are.
[[gnu::noinline]] TNaturalLido NaturalLongo(std::string_view Origem) {
  const auto* P = reinterpret_cast<const uint8_t*>(Origem.data());
  uint64_t V = 0;
  for (size_t I = 0;; ++I) {
    if (I == Origem.size()) Invalido();
    const uint8_t B = P[I];
    // The tenth byte holds the 64th bit alone.
    if (I == 9 && B > 1) Invalido();
    V |= static_cast<uint64_t>(B & 0x7F) << (7 * I);
    if (!(B & 0x80)) return {V, I + 1};
  }
}

// Its reads are inlined, so that a caller's view of the bytes can stay in registers.
class TLeitura {
public:
  explicit TLeitura(std::string_view& Origem) : FOrigem(Origem) {}

  [[gnu::always_inline]] uint8_t Byte() {
    if (FOrigem.empty()) Invalido();
    const uint8_t B = static_cast<uint8_t>(FOrigem.front());
    FOrigem.remove_prefix(1);
    return B;
  }
  // Most naturals of a packet take one to three bytes; the longer ones are
  // read apart, by value.
  [[gnu::always_inline]] uint64_t Natural() {
    const auto* P = reinterpret_cast<const uint8_t*>(FOrigem.data());
    if (FOrigem.size() >= 3) {
      const uint64_t B0 = P[0], B1 = P[1], B2 = P[2];
      if (B0 < 0x80) return Avanca(1, B0);
      if (B1 < 0x80) return Avanca(2, (B0 & 0x7F) | B1 << 7);
      if (B2 < 0x80) return Avanca(3, (B0 & 0x7F) | (B1 & 0x7F) << 7 | B2 << 14);
    }
    const TNaturalLido Lido = NaturalLongo(FOrigem);
    return Avanca(Lido.Bytes, Lido.Valor);
  }
  [[gnu::always_inline]] uint64_t Natural(uint64_t Maximo) {
    const uint64_t V = Natural();
    if (V > Maximo) Invalido();
    return V;
  }
  [[gnu::always_inline]] int64_t Inteiro() {
    const uint64_t Z = Natural();
    return static_cast<int64_t>(Z >> 1) ^ -static_cast<int64_t>(Z & 1);
  }
  [[gnu::always_inline]] int64_t Inteiro(int64_t Minimo, int64_t Maximo) {
    const int64_t V = Inteiro();
    if (V < Minimo || V > Maximo) Invalido();
    return V;
  }
  // Days far beyond any calendar would not come back from a TDateTime.
  [[gnu::always_inline]] int64_t Dia() { return Inteiro(INT32_MIN, INT32_MAX); }
  [[gnu::always_inline]] int64_t Milissegundo() { return static_cast<int64_t>(Natural(86400000 - 1)); }
  // A count of items that take at least Minimo bytes each, so that a damaged
  // count cannot ask for more memory than the bytes that remain could fill;
  // items of no bytes are never counted.
  [[gnu::always_inline]] size_t Quantidade(size_t Minimo = 1) {
    const uint64_t N = Natural();
    if (N != 0 && (Minimo == 0 || N > FOrigem.size() / Minimo)) Invalido();
    return static_cast<size_t>(N);
  }
  std::string Texto() { return std::string(Trecho()); }
  [[gnu::always_inline]] std::string_view Trecho() {
    const size_t N = Quantidade();
    const std::string_view T = FOrigem.substr(0, N);
    FOrigem.remove_prefix(N);
    return T;
  }
  double Real() {
    if (FOrigem.size() < 8) Invalido();
    uint64_t Bits = 0;
    for (int I = 0; I < 8; ++I) Bits |= static_cast<uint64_t>(static_cast<uint8_t>(FOrigem[I])) << (8 * I);
    FOrigem.remove_prefix(8);
    double D;
    std::memcpy(&D, &Bits, sizeof D);
    return D;
  }

private:
  [[gnu::always_inline]] uint64_t Avanca(size_t Bytes, uint64_t Valor) {
    FOrigem.remove_prefix(Bytes);
    return Valor;
  }

  std::string_view& FOrigem;
};

// What a delta may still take of memory as it is read; each allocation is
// charged before it is made. A packet is read without one (Ilimitado).
class TOrcamento {
public:
  explicit TOrcamento(size_t Bytes) : FRestante(Bytes) {}
  static TOrcamento Ilimitado() { return TOrcamento(std::numeric_limits<size_t>::max()); }
  void Gasta(size_t Quantidade, size_t Tamanho) {
    if (Tamanho != 0 && Quantidade > FRestante / Tamanho) Invalido();
    FRestante -= Quantidade * Tamanho;
  }

private:
  size_t FRestante;
};

// A delta takes at most this many times its bytes once read, past a floor
// that small deltas never reach (a value of one byte takes 48 once read).
constexpr size_t FatorMemoriaDelta = 16;
constexpr size_t MemoriaMinimaDelta = size_t{16} << 20;

void EscreveDefs(TEscrita& E, const TFieldDefs& Defs) {
  E.Natural(Defs.size());
  for (const TFieldDef& D : Defs) {
    E.Texto(D.Name);
    E.Byte(static_cast<uint8_t>(D.DataType));
    E.Natural(static_cast<uint64_t>(D.Size));
    E.Natural(static_cast<uint64_t>(D.Precision));
    E.Byte((D.Required ? BitRequired : 0) | (D.ReadOnly ? BitReadOnly : 0));
    if (D.DataType != TFieldType::ftDataSet) continue;
    EscreveDefs(E, D.ChildDefs);
    for (const auto* Nomes : {&D.CamposMestre, &D.CamposDetalhe}) {
      E.Natural(Nomes->size());
      for (const std::string& N : *Nomes) E.Texto(N);
    }
  }
}

// The fewest bytes of a column definition: an empty name, the type, the
// size, the precision and the attributes.
constexpr size_t MinimoDef = 5;

TFieldDefs LeDefs(TLeitura& L, int Nivel, TOrcamento& Orcamento) {
  if (Nivel > ProfundidadeMaximaPacote) Invalido();
  const size_t N = L.Quantidade(MinimoDef);
  Orcamento.Gasta(N, sizeof(TFieldDef));
  TFieldDefs Defs(N);
  for (TFieldDef& D : Defs) {
    D.Name = L.Texto();
    const uint8_t Tipo = L.Byte();
    if (Tipo == 0 || Tipo > static_cast<uint8_t>(TFieldType::ftDataSet)) Invalido();
    D.DataType = static_cast<TFieldType>(Tipo);
    D.Size = static_cast<int>(L.Natural(INT32_MAX));
    D.Precision = static_cast<int>(L.Natural(INT32_MAX));
    const uint8_t Atributos = L.Byte();
    D.Required = Atributos & BitRequired;
    D.ReadOnly = Atributos & BitReadOnly;
    if (D.DataType != TFieldType::ftDataSet) continue;
    D.ChildDefs = LeDefs(L, Nivel + 1, Orcamento);
    for (auto* Nomes : {&D.CamposMestre, &D.CamposDetalhe}) {
      const size_t Ligacoes = L.Quantidade();
      Orcamento.Gasta(Ligacoes, sizeof(std::string));
      Nomes->resize(Ligacoes);
      for (std::string& N : *Nomes) N = L.Texto();
    }
  }
  return Defs;
}

size_t QuantosAninhados(const TFieldDefs& Defs) {
  size_t N = 0;
  for (const TFieldDef& D : Defs) N += Aninhado(D);
  return N;
}

void EscreveValores(std::string& Destino, const TFieldDefs& Defs, const std::vector<TValor>& Valores) {
  if (Valores.size() != Defs.size())
    throw EDatabaseError("Linha com número de valores diferente das colunas.");
  for (size_t I = 0; I < Defs.size(); ++I)
    if (!Aninhado(Defs[I])) EscreveValor(Destino, Valores[I]);
}

// A text's own bytes are not charged: they are never more than the bytes read.
std::vector<TValor> LeValores(std::string_view& Origem, const TFieldDefs& Defs, TOrcamento& Orcamento) {
  Orcamento.Gasta(Defs.size(), sizeof(TValor));
  std::vector<TValor> Valores;
  Valores.reserve(Defs.size());
  for (const TFieldDef& D : Defs) Valores.push_back(Aninhado(D) ? TValor() : LeValor(Origem));
  return Valores;
}

// The rows of each nested column, in column order, each written (or read) with that column's columns.
template <typename TLinha, typename TEscreveLinhas>
void EscreveAninhados(std::string& Destino, const TFieldDefs& Defs,
                      const std::vector<std::vector<TLinha>>& Aninhados, TEscreveLinhas EscreveLinhas) {
  if (Aninhados.size() != QuantosAninhados(Defs))
    throw EDatabaseError("Linha com número de detalhes diferente das colunas.");
  size_t K = 0;
  for (const TFieldDef& D : Defs)
    if (Aninhado(D)) EscreveLinhas(Destino, D.ChildDefs, Aninhados[K++]);
}

template <typename TLinha, typename TLeLinhas>
std::vector<std::vector<TLinha>> LeAninhados(std::string_view& Origem, const TFieldDefs& Defs,
                                             TOrcamento& Orcamento, TLeLinhas LeLinhas) {
  Orcamento.Gasta(QuantosAninhados(Defs), sizeof(std::vector<TLinha>));
  std::vector<std::vector<TLinha>> Aninhados;
  for (const TFieldDef& D : Defs)
    if (Aninhado(D)) Aninhados.push_back(LeLinhas(Origem, D.ChildDefs, Orcamento));
  return Aninhados;
}

void EscreveLinhas(std::string& Destino, const TFieldDefs& Defs, const std::vector<TLinhaPacote>& Linhas);

void EscreveLinha(std::string& Destino, const TFieldDefs& Defs, const TLinhaPacote& Linha) {
  EscreveValores(Destino, Defs, Linha.Valores);
  EscreveAninhados(Destino, Defs, Linha.Aninhados, EscreveLinhas);
}

void EscreveLinhas(std::string& Destino, const TFieldDefs& Defs, const std::vector<TLinhaPacote>& Linhas) {
  TEscrita(Destino).Natural(Linhas.size());
  for (const TLinhaPacote& L : Linhas) EscreveLinha(Destino, Defs, L);
}

// Each column of a row takes a byte at least: its value, or the count of its nested rows.
std::vector<TLinhaPacote> LeLinhas(std::string_view& Origem, const TFieldDefs& Defs, TOrcamento& Orcamento) {
  const size_t N = TLeitura(Origem).Quantidade(Defs.size());
  Orcamento.Gasta(N, sizeof(TLinhaPacote));
  std::vector<TLinhaPacote> Linhas(N);
  for (TLinhaPacote& Linha : Linhas) {
    Linha.Valores = LeValores(Origem, Defs, Orcamento);
    Linha.Aninhados = LeAninhados<TLinhaPacote>(Origem, Defs, Orcamento, LeLinhas);
  }
  return Linhas;
}

bool TemOriginais(TUpdateStatus S) { return S != TUpdateStatus::usInserted; }
bool TemNovos(TUpdateStatus S) { return S == TUpdateStatus::usInserted || S == TUpdateStatus::usModified; }
bool TemDetalhes(TUpdateStatus S) { return S != TUpdateStatus::usDeleted; }

void EscreveLinhasDelta(std::string& Destino, const TFieldDefs& Defs,
                        const std::vector<TLinhaDelta>& Linhas) {
  TEscrita E(Destino);
  E.Natural(Linhas.size());
  for (const TLinhaDelta& L : Linhas) {
    E.Natural(static_cast<uint64_t>(L.Id));
    E.Byte(static_cast<uint8_t>(L.Status));
    if (TemOriginais(L.Status)) EscreveValores(Destino, Defs, L.Originais);
    if (TemNovos(L.Status)) EscreveValores(Destino, Defs, L.Novos);
    if (TemDetalhes(L.Status)) EscreveAninhados(Destino, Defs, L.Aninhados, EscreveLinhasDelta);
  }
}

// A delta row takes its id, its status and a value per non-nested column at least.
std::vector<TLinhaDelta> LeLinhasDelta(std::string_view& Origem, const TFieldDefs& Defs, TOrcamento& Orcamento) {
  TLeitura L(Origem);
  const size_t N = L.Quantidade(2 + Defs.size() - QuantosAninhados(Defs));
  Orcamento.Gasta(N, sizeof(TLinhaDelta));
  std::vector<TLinhaDelta> Linhas(N);
  for (TLinhaDelta& Linha : Linhas) {
    Linha.Id = static_cast<int>(L.Natural(INT32_MAX));
    const uint8_t Status = L.Byte();
    if (Status > static_cast<uint8_t>(TUpdateStatus::usDeleted)) Invalido();
    Linha.Status = static_cast<TUpdateStatus>(Status);
    if (TemOriginais(Linha.Status)) Linha.Originais = LeValores(Origem, Defs, Orcamento);
    if (TemNovos(Linha.Status)) Linha.Novos = LeValores(Origem, Defs, Orcamento);
    if (TemDetalhes(Linha.Status))
      Linha.Aninhados = LeAninhados<TLinhaDelta>(Origem, Defs, Orcamento, LeLinhasDelta);
  }
  return Linhas;
}

// The header and the column definitions.
std::string Cabecalho(uint8_t Tipo, uint8_t Bits, const TFieldDefs& Campos) {
  std::string Bytes(Assinatura, sizeof Assinatura);
  TEscrita E(Bytes);
  E.Byte(Versao);
  E.Byte(Tipo);
  E.Byte(Bits);
  EscreveDefs(E, Campos);
  return Bytes;
}

// Answers the header's flags.
uint8_t LeCabecalho(std::string_view& Origem, uint8_t Tipo, TFieldDefs& Campos, TOrcamento& Orcamento) {
  if (Origem.substr(0, sizeof Assinatura) != std::string_view(Assinatura, sizeof Assinatura)) Invalido();
  Origem.remove_prefix(sizeof Assinatura);
  TLeitura L(Origem);
  if (L.Byte() != Versao) throw EDatabaseError("Versão de pacote de dados desconhecida.");
  if (L.Byte() != Tipo) Invalido();
  const uint8_t Bits = L.Byte();
  Campos = LeDefs(L, 1, Orcamento);
  return Bits;
}

void VerificaFim(std::string_view Origem) {
  if (!Origem.empty()) Invalido();
}

// A value read into a cell as LeValor reads it; a text's cell points into the bytes read.
[[gnu::always_inline]] inline TCelula LeCelula(TLeitura& L) {
  TCelula C{};
  const uint8_t Marca = L.Byte();
  switch (Marca) {
    case eNulo: return C;
    case eFalso: C.Tipo = TTipoValor::Booleano; return C;
    case eVerdadeiro:
      C.Tipo = TTipoValor::Booleano;
      C.Inteiro = 1;
      return C;
    case eInteiro16:
      C.Tipo = TTipoValor::Inteiro16;
      C.Inteiro = L.Inteiro(INT16_MIN, INT16_MAX);
      return C;
    case eInteiro32:
      C.Tipo = TTipoValor::Inteiro32;
      C.Inteiro = L.Inteiro(INT32_MIN, INT32_MAX);
      return C;
    case eInteiro64:
      C.Tipo = TTipoValor::Inteiro64;
      C.Inteiro = L.Inteiro();
      return C;
    case eReal:
      C.Tipo = TTipoValor::Real;
      C.Real = L.Real();
      return C;
    case eDecimal: {
      const int Escala = L.Byte();
      if (Escala > TDecimal::EscalaMaxima) Invalido();
      C.Tipo = TTipoValor::Decimal;
      C.Escala = static_cast<int8_t>(Escala);
      C.Inteiro = L.Inteiro();
      return C;
    }
    case eTexto:
    case eBytes: {
      C.Tipo = Marca == eTexto ? TTipoValor::Texto : TTipoValor::Bytes;
      const std::string_view T = L.Trecho();
      C.Texto = T.data();
      C.Tamanho = static_cast<uint32_t>(T.size());
      return C;
    }
    case eData:
      C.Tipo = TTipoValor::Data;
      C.Real = static_cast<double>(L.Dia());
      return C;
    case eHora:
      C.Tipo = TTipoValor::Hora;
      C.Real = TValor::Hora(ComponheDataHora({0, L.Milissegundo()})).ComoDataHora();
      return C;
    case eDataHora: {
      const int64_t D = L.Dia();
      C.Tipo = TTipoValor::DataHora;
      C.Real = TValor::DataHora(ComponheDataHora({D, L.Milissegundo()})).ComoDataHora();
      return C;
    }
  }
  Invalido();
}

// The records under a master record's nested column, tied once every record of the batch is read.
struct TLigacao {
  uint32_t Mestre;
  uint32_t Coluna;  // among the nested columns
  std::vector<uint32_t> Filhos;
};

// The N rows of a level without nested columns, whose cells lie from Bloco
// on, each column's side by side.
void LeLinhasPlanas(std::string_view& Origem, uint16_t Colunas, size_t N, TLote& Lote, size_t Bloco,
                    std::vector<uint32_t>& Indices) {
  // Read through a copy of Origem that lives in registers.
  std::string_view Resto = Origem;
  TLeitura L(Resto);
  const size_t Primeiro = Lote.Registros.size();
  Lote.Registros.resize(Primeiro + N);
  Indices.resize(Indices.size() + N);
  std::iota(Indices.end() - static_cast<std::ptrdiff_t>(N), Indices.end(), static_cast<uint32_t>(Primeiro));
  for (size_t Linha = 0; Linha < N; ++Linha) {
    TRegistro& R = Lote.Registros[Primeiro + Linha];
    R.Lote = &Lote;
    R.Inicio = static_cast<uint32_t>(Bloco + Linha);
    R.Passo = static_cast<uint32_t>(N);
    R.Colunas = Colunas;
    TCelula* Celula = Lote.Celulas.data() + Bloco + Linha;
    for (uint16_t Coluna = 0; Coluna < Colunas; ++Coluna, Celula += N) *Celula = LeCelula(L);
  }
  Origem = Resto;
}

void LeLinhasLote(std::string_view& Origem, const TFieldDefs& Defs, TLote& Lote, std::vector<uint32_t>& Indices,
                  std::vector<TLigacao>& Ligacoes) {
  // Read through a copy of Origem that lives in registers, handed back around each nested level.
  std::string_view Resto = Origem;
  TLeitura L(Resto);
  const size_t N = L.Quantidade(Defs.size());
  if (Defs.size() > std::numeric_limits<uint16_t>::max()) Invalido();
  if (Lote.Registros.size() + N >= std::numeric_limits<uint32_t>::max()) Invalido();
  Indices.reserve(N);
  // Nested levels are read once per master row: the room grows by doubling.
  if (auto& Rs = Lote.Registros; Rs.capacity() < Rs.size() + N) Rs.reserve(std::max(Rs.size() + N, 2 * Rs.capacity()));
  // A level without nested columns keeps each column's cells side by side;
  // elsewhere a row's cells are, the nested rows' coming between them.
  const size_t Bloco = Lote.Celulas.size();
  if (Bloco + N * Defs.size() > std::numeric_limits<uint32_t>::max()) Invalido();
  if (QuantosAninhados(Defs) == 0) {
    Lote.Celulas.resize(Bloco + N * Defs.size());
    Origem = Resto;
    LeLinhasPlanas(Origem, static_cast<uint16_t>(Defs.size()), N, Lote, Bloco, Indices);
    return;
  }
  for (size_t Linha = 0; Linha < N; ++Linha) {
    const size_t Indice = Lote.Registros.size(), Inicio = Lote.Celulas.size();
    Lote.Celulas.resize(Inicio + Defs.size());
    if (Lote.Celulas.size() > std::numeric_limits<uint32_t>::max()) Invalido();
    TRegistro& R = Lote.Registros.emplace_back();
    R.Lote = &Lote;
    R.Inicio = static_cast<uint32_t>(Inicio);
    R.Passo = 1;
    R.Colunas = static_cast<uint16_t>(Defs.size());
    TCelula* Celula = Lote.Celulas.data() + Inicio;
    for (const TFieldDef& D : Defs) *Celula++ = Aninhado(D) ? TCelula{} : LeCelula(L);
    uint32_t Coluna = 0;
    for (const TFieldDef& D : Defs) {
      if (!Aninhado(D)) continue;
      TLigacao Ligacao{static_cast<uint32_t>(Indice), Coluna++, {}};
      Origem = Resto;
      LeLinhasLote(Origem, D.ChildDefs, Lote, Ligacao.Filhos, Ligacoes);
      Resto = Origem;
      Ligacoes.push_back(std::move(Ligacao));
    }
    Indices.push_back(static_cast<uint32_t>(Indice));
  }
  Origem = Resto;
}

}  // namespace

void EscreveValor(std::string& Destino, const TValor& Valor) {
  // The tag of each kind, in the order of TTipoValor; a boolean's tag is its value.
  static constexpr uint8_t Etiquetas[] = {eNulo,    eFalso, eInteiro16, eInteiro32, eInteiro64, eReal,
                                          eDecimal, eTexto, eData,      eHora,      eDataHora,  eBytes};
  TEscrita E(Destino);
  const TTipoValor Tipo = Valor.Tipo();
  E.Byte(Tipo == TTipoValor::Booleano && Valor.ComoBooleano() ? uint8_t{eVerdadeiro}
                                                              : Etiquetas[static_cast<int>(Tipo)]);
  if (Valor.EhInteiro()) {
    E.Inteiro(Valor.ComoInteiro());
  } else if (Tipo == TTipoValor::Real) {
    uint64_t Bits;
    const double D = Valor.ComoReal();
    std::memcpy(&Bits, &D, sizeof Bits);
    for (int I = 0; I < 8; ++I) E.Byte(static_cast<uint8_t>(Bits >> (8 * I)));
  } else if (Tipo == TTipoValor::Decimal) {
    E.Byte(static_cast<uint8_t>(Valor.ComoDecimal().Escala()));
    E.Inteiro(Valor.ComoDecimal().Unidades());
  } else if (Tipo == TTipoValor::Texto || Tipo == TTipoValor::Bytes) {
    E.Texto(Valor.ComoTexto());
  } else if (Valor.EhDataOuHora()) {
    const TDiaMilissegundo P = DecompoeDataHora(Valor.ComoDataHora());
    if (Tipo != TTipoValor::Hora) E.Inteiro(P.Dia);
    if (Tipo != TTipoValor::Data) E.Natural(static_cast<uint64_t>(P.Milissegundo));
  }
}

void EscreveInicioBytes(std::string& Destino, size_t Tamanho) {
  TEscrita E(Destino);
  E.Byte(eBytes);
  E.Natural(Tamanho);
}

TValor LeValor(std::string_view& Origem) {
  TLeitura L(Origem);
  switch (L.Byte()) {
    case eNulo: return TValor();
    case eFalso: return TValor::Booleano(false);
    case eVerdadeiro: return TValor::Booleano(true);
    case eInteiro16: return TValor::Inteiro16(static_cast<int16_t>(L.Inteiro(INT16_MIN, INT16_MAX)));
    case eInteiro32: return TValor::Inteiro32(static_cast<int32_t>(L.Inteiro(INT32_MIN, INT32_MAX)));
    case eInteiro64: return TValor::Inteiro64(L.Inteiro());
    case eReal: return TValor::Real(L.Real());
    case eDecimal: {
      const int Escala = L.Byte();
      if (Escala > TDecimal::EscalaMaxima) Invalido();
      return TValor::Decimal(TDecimal(L.Inteiro(), Escala));
    }
    case eTexto: return TValor::Texto(L.Texto());
    case eBytes: return TValor::Bytes(L.Texto());
    case eData: return TValor::Data(ComponheDataHora({L.Dia(), 0}));
    case eHora: return TValor::Hora(ComponheDataHora({0, L.Milissegundo()}));
    case eDataHora: {
      const int64_t D = L.Dia();
      return TValor::DataHora(ComponheDataHora({D, L.Milissegundo()}));
    }
  }
  Invalido();
}

std::string CodificaPacote(const TPacoteDados& Pacote) {
  std::string Bytes = Cabecalho(TipoPacote, Pacote.Fim ? BitFim : 0, Pacote.Campos);
  EscreveLinhas(Bytes, Pacote.Campos, Pacote.Linhas);
  return Bytes;
}

// The count of rows goes in a room of fixed size, its groups past the value
// zero, so that the rows need not move once counted.
constexpr size_t BytesNatural(uint64_t V) {
  size_t N = 1;
  for (; V >= 0x80; V >>= 7) ++N;
  return N;
}

constexpr size_t PosicaoBits = sizeof Assinatura + 2;

TEscritaPacote::TEscritaPacote(const TFieldDefs& Campos, size_t Limite)
    : FCampos(Campos), FLimite(Limite), FBytes(Cabecalho(TipoPacote, 0, Campos)), FPosicaoQuantidade(FBytes.size()) {
  if (FPosicaoQuantidade + BytesNatural(FLimite) > FLimite) throw EDatabaseError(MensagemPacoteGrande);
  FBytes.append(BytesNatural(FLimite), '\0');
}

// Each row is written apart first, so that one past the limit never makes the packet grow.
void TEscritaPacote::Acrescenta() {
  if (FLinha.size() > FLimite - FBytes.size() || FQuantidade == FLimite) throw EDatabaseError(MensagemPacoteGrande);
  FBytes.append(FLinha);
  ++FQuantidade;
}

void TEscritaPacote::Adiciona(const TLinhaPacote& Linha) {
  FLinha.clear();
  EscreveLinha(FLinha, FCampos, Linha);
  Acrescenta();
}

void TEscritaPacote::Adiciona(const std::vector<TValor>& Valores) {
  FLinha.clear();
  EscreveValores(FLinha, FCampos, Valores);
  Acrescenta();
}

std::string TEscritaPacote::Termina(bool Fim) {
  FBytes[PosicaoBits] = static_cast<char>(Fim ? BitFim : 0);
  // The count is below the limit, so it fits the room of the limit.
  const size_t Largura = BytesNatural(FLimite);
  uint64_t V = FQuantidade;
  for (size_t I = 0; I < Largura; ++I, V >>= 7)
    FBytes[FPosicaoQuantidade + I] = static_cast<char>((V & 0x7F) | (I + 1 < Largura ? 0x80 : 0));
  return std::move(FBytes);
}

TPacoteDados DecodificaPacote(std::string_view Bytes) {
  TPacoteDados Pacote;
  TOrcamento Orcamento = TOrcamento::Ilimitado();
  Pacote.Fim = LeCabecalho(Bytes, TipoPacote, Pacote.Campos, Orcamento) & BitFim;
  Pacote.Linhas = LeLinhas(Bytes, Pacote.Campos, Orcamento);
  VerificaFim(Bytes);
  return Pacote;
}

std::string CodificaDelta(const TDelta& Delta) {
  std::string Bytes = Cabecalho(TipoDelta, 0, Delta.Campos);
  EscreveLinhasDelta(Bytes, Delta.Campos, Delta.Linhas);
  return Bytes;
}

size_t MemoriaDelta(size_t Bytes) { return MemoriaMinimaDelta + FatorMemoriaDelta * Bytes; }

TDelta DecodificaDelta(std::string_view Bytes) {
  TDelta Delta;
  TOrcamento Orcamento(MemoriaDelta(Bytes.size()));
  LeCabecalho(Bytes, TipoDelta, Delta.Campos, Orcamento);
  Delta.Linhas = LeLinhasDelta(Bytes, Delta.Campos, Orcamento);
  VerificaFim(Bytes);
  return Delta;
}

TPacoteLote DecodificaLote(std::string Bytes) {
  TPacoteLote Pacote;
  Pacote.Lote = std::make_shared<TLote>();
  TLote& Lote = *Pacote.Lote;
  Lote.Bytes = std::move(Bytes);
  std::string_view Origem = Lote.Bytes;
  TOrcamento Orcamento = TOrcamento::Ilimitado();
  Pacote.Fim = LeCabecalho(Origem, TipoPacote, Pacote.Campos, Orcamento) & BitFim;
  std::vector<uint32_t> Linhas;
  std::vector<TLigacao> Ligacoes;
  LeLinhasLote(Origem, Pacote.Campos, Lote, Linhas, Ligacoes);
  VerificaFim(Origem);
  Pacote.Linhas.reserve(Linhas.size());
  for (const uint32_t I : Linhas) Pacote.Linhas.push_back(&Lote.Registros[I]);
  for (const TLigacao& Ligacao : Ligacoes) {
    auto Tabela = std::make_shared<TTabela>();
    std::vector<TRegistro*> Filhos;
    Filhos.reserve(Ligacao.Filhos.size());
    for (const uint32_t I : Ligacao.Filhos) Filhos.push_back(&Lote.Registros[I]);
    Tabela->Adiciona(Filhos);
    auto& Detalhes = Lote.Registros[Ligacao.Mestre].Detalhes();
    if (Detalhes.size() <= Ligacao.Coluna) Detalhes.resize(Ligacao.Coluna + 1);
    Detalhes[Ligacao.Coluna] = std::move(Tabela);
  }
  return Pacote;
}
