#pragma once
// CNAB remittance and return files on disk: Windows-1252, each line ended by
// CR LF. In the program the lines are UTF-8, one character per position.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "boleto/RegistroCnab.h"

class TComponenteBoleto;

// A remittance file being written: each entry (a CNAB 240 entry may hold
// several lines) is converted and appended as it is given, through one
// buffer, so the file is never whole in memory. The file must be new; it is
// removed again unless Conclui completes it, so a failed remittance leaves
// nothing under its name. With SemAcentos, the entries pass through
// RetiraAcentos (one plain character for each), so every field keeps its
// width. Raises EInOutError; an empty line (a record the
// layout did not build) is refused with EVEZuException.
class TVEZuArquivoRemessa {
public:
  TVEZuArquivoRemessa(const std::string& Caminho, bool SemAcentos);
  // SemAcentos from the component's RemoveAcentosArqRemessa.
  TVEZuArquivoRemessa(const TComponenteBoleto& Boleto, const std::string& Caminho);
  ~TVEZuArquivoRemessa();
  TVEZuArquivoRemessa(const TVEZuArquivoRemessa&) = delete;
  TVEZuArquivoRemessa& operator=(const TVEZuArquivoRemessa&) = delete;

  void Acrescenta(std::string Entrada);
  // The entry with its ASCII letters in capitals, made so as it is converted.
  void AcrescentaMaiusculas(std::string Entrada);
  // Utf8::Maiusculas of the entry, made as it is converted.
  void AcrescentaMaiusculasLatinas(std::string Entrada);
  // An empty text in the storage of an entry already written, for the next.
  std::string NovaEntrada();
  // Drops every entry given so far.
  void Recomeca();
  // The block that records are written into as the file's bytes, with room
  // for Posicoes more; none when the file takes the accents off, which is
  // done on lines.
  TBlocoCnab* BlocoDosBytes(size_t Posicoes) {
    if (FSemAcentos) return nullptr;
    Lugar(Posicoes);
    return &FBloco;
  }
  // What was written at the end of the block from Inicio on is an entry of
  // Linhas lines, as Acrescenta (or AcrescentaMaiusculas) of them would make
  // it; an empty one is refused.
  void ConcluiEntrada(size_t Inicio, size_t Linhas);
  size_t Entradas() const { return FEntradas; }
  // The last entry; one written as the file's bytes reads back from them.
  const std::string& Ultima() const;
  // Writes what is left and closes the file.
  void Conclui();

private:
  void Entrega();
  // The capitals the last entry, kept as given, is still to be read in.
  enum TCaixaUltima : uint8_t { cxComoEsta, cxAscii, cxLatinas };
  void Guarda(std::string&& Entrada, TCaixaUltima Maiusculas);
  // Room for Bytes more at the end of the block.
  char* Lugar(size_t Bytes) {
    if (FBloco.Bytes.size() - FBloco.Usado < Bytes) Cresce(Bytes);
    return FBloco.Bytes.data() + FBloco.Usado;
  }
  void Cresce(size_t Bytes);
  void Poe(std::string_view Bytes) {
    std::memcpy(Lugar(Bytes.size()), Bytes.data(), Bytes.size());
    FBloco.Usado += Bytes.size();
  }

  std::string FCaminho;
  bool FSemAcentos;
  std::unique_ptr<FILE, int (*)(FILE*)> FArquivo;
  // Kept at full size from the first entry on.
  TBlocoCnab FBloco;
  // The last entry as given: its capitals are made when it is read.
  mutable std::string FUltima;
  mutable TCaixaUltima FUltimaMaiusculas = cxComoEsta;
  // The last entry written as the file's bytes: where it is in the block,
  // or (FUltimaWindows) in FUltima once the block went to the file.
  mutable size_t FUltimaNoBloco = std::string::npos;
  size_t FTamanhoUltima = 0;
  mutable bool FUltimaWindows = false;
  std::string FReserva;
  size_t FEntradas = 0;
  size_t FLinhas = 0;
};

// Where a layout puts the entries of a remittance, one per call of
// push_back: the lines of a vector, or a file being written. Passed by value;
// it refers to its destination. A default one is an empty remittance, one
// made of a const vector or of a list is only read.
class TVEZuRemessa {
public:
  TVEZuRemessa() = default;
  TVEZuRemessa(std::vector<std::string>& Linhas) : FLinhas(&Linhas), FAlteravel(true) {}
  TVEZuRemessa(const std::vector<std::string>& Linhas) : FLinhas(&Linhas) {}
  TVEZuRemessa(std::initializer_list<std::string> Linhas) : FLista(Linhas) {}
  TVEZuRemessa(TVEZuArquivoRemessa& Arquivo) : FArquivo(&Arquivo) {}

  void push_back(std::string Entrada);
  // push_back(MaiusculasAscii(Entrada)), the capitals made as the file converts it.
  void AcrescentaMaiusculas(std::string Entrada);
  // push_back(Utf8::Maiusculas(Entrada)), the ASCII and Latin-1 letters in
  // capitals; a file makes them as it converts the entry.
  void AcrescentaMaiusculasLatinas(std::string Entrada);
  // AcrescentaMaiusculas of the record that Monta(TVEZuRegistroCnab&) writes
  // (Posicoes the room made for it): written into a file as its bytes
  // where it can be, else written as a line, so Monta may be called twice.
  template <class TMonta>
  void AcrescentaRegistroMaiusculas(size_t Posicoes, TMonta&& Monta) {
    AcrescentaRegistro<false>(Posicoes, Monta);
  }
  // AcrescentaMaiusculasLatinas(MontaRegistroCnab(Tamanho, Primeiros, Campos)),
  // written into a file as its bytes where it can be.
  void AcrescentaCamposLatinas(size_t Tamanho, std::initializer_list<TCampoCnab> Campos) {
    AcrescentaCamposLatinas(Tamanho, {}, Campos);
  }
  void AcrescentaCamposLatinas(size_t Tamanho, std::span<const TCampoCnab> Primeiros,
                               std::initializer_list<TCampoCnab> Campos);
  // The same of fields known as the program is compiled (CampoCnab), the
  // record written out where it is called.
  template <size_t Tamanho, class... TCampos>
  void AcrescentaCamposLatinas(const std::tuple<TCampos...>& Campos) {
    auto Monta = [&](TVEZuRegistroCnab& Registro) { EscreveCamposAqui<Tamanho>(Registro, {}, Campos); };
    AcrescentaRegistro<true>(Tamanho, Monta);
  }
  // push_back of the lines that Monta(TEntradaCnab&) writes: written into a
  // file as its bytes where it can be, else written as lines, so Monta may
  // be called twice.
  template <class TMonta>
  void AcrescentaEntrada(size_t Posicoes, TMonta&& Monta);
  // An empty text to build the next entry in; a file lends the storage of
  // an entry it has written.
  std::string NovaEntrada();
  // The remittance replaced by Quantidade copies of Entrada.
  void assign(size_t Quantidade, const std::string& Entrada);
  size_t size() const {
    if (FArquivo) return FArquivo->Entradas();
    return FLinhas ? FLinhas->size() : FLista.size();
  }
  bool empty() const { return size() == 0; }
  // The last entry; the remittance must not be empty.
  const std::string& back() const;

private:
  std::vector<std::string>& Alteravel();
  // The record Monta writes, its ASCII letters in capitals, or (Latinas)
  // its ASCII and Latin-1 letters.
  template <bool Latinas, class TMonta>
  void AcrescentaRegistro(size_t Posicoes, TMonta& Monta);
  // What Escreve(TBlocoCnab&) writes at the end of a file's block as its
  // bytes, kept as an entry of the lines it gives; none, the block as it
  // was, when it gives no count (a record was irregular) or raises. False
  // when nothing was kept, or the remittance writes no file's bytes.
  template <class TEscreve>
  bool EscreveNoBloco(size_t Posicoes, TEscreve&& Escreve);

  const std::vector<std::string>* FLinhas = nullptr;
  bool FAlteravel = false;
  std::initializer_list<std::string> FLista;
  TVEZuArquivoRemessa* FArquivo = nullptr;
};

template <class TEscreve>
bool TVEZuRemessa::EscreveNoBloco(size_t Posicoes, TEscreve&& Escreve) {
  TBlocoCnab* const Bloco = FArquivo ? FArquivo->BlocoDosBytes(Posicoes) : nullptr;
  if (!Bloco) return false;
  const size_t Inicio = Bloco->Usado;
  std::optional<size_t> Linhas;
  try {
    Linhas = Escreve(*Bloco);
  } catch (...) {
    Bloco->Usado = Inicio;
    throw;
  }
  if (!Linhas) {
    Bloco->Usado = Inicio;
    return false;
  }
  FArquivo->ConcluiEntrada(Inicio, *Linhas);
  return true;
}

template <bool Latinas, class TMonta>
void TVEZuRemessa::AcrescentaRegistro(size_t Posicoes, TMonta& Monta) {
  const auto NoBloco = [&](TBlocoCnab& Bloco) -> std::optional<size_t> {
    TVEZuRegistroCnab Registro(
        Bloco, Latinas ? TVEZuRegistroCnab::Windows1252MaiusculasLatinas : TVEZuRegistroCnab::Windows1252Maiusculas,
        Posicoes);
    Monta(Registro);
    if (Registro.Irregular()) return std::nullopt;
    return 1;
  };
  if (EscreveNoBloco(Posicoes, NoBloco)) return;
  std::string Linha = NovaEntrada();
  {
    TVEZuRegistroCnab Registro(Linha, TVEZuRegistroCnab::Utf8, Posicoes);
    Monta(Registro);
  }
  if (Latinas)
    AcrescentaMaiusculasLatinas(std::move(Linha));
  else
    AcrescentaMaiusculas(std::move(Linha));
}

template <class TMonta>
void TVEZuRemessa::AcrescentaEntrada(size_t Posicoes, TMonta&& Monta) {
  const auto NoBloco = [&](TBlocoCnab& Bloco) -> std::optional<size_t> {
    TEntradaCnab Entrada(Bloco);
    Monta(Entrada);
    if (Entrada.Irregular()) return std::nullopt;
    return Entrada.Registros();
  };
  if (EscreveNoBloco(Posicoes, NoBloco)) return;
  std::string Linhas = NovaEntrada();
  {
    TEntradaCnab Entrada(Linhas);
    Monta(Entrada);
  }
  push_back(std::move(Linhas));
}

// Writes the entries of a remittance to a new file; an existing file is
// never overwritten. An empty line is refused with EVEZuException before the
// file is created. Raises EInOutError.
void GravaArquivoRemessa(const std::string& Caminho, const std::vector<std::string>& Remessa);
// The same for a remittance of the component (see RemoveAcentosArqRemessa).
void GravaArquivoRemessa(const TComponenteBoleto& Boleto, const std::string& Caminho,
                         const std::vector<std::string>& Remessa);
// The lines of a return file without their ends (CR LF or LF). Raises EInOutError.
std::vector<std::string> LeArquivoRetorno(const std::string& Caminho);
