#pragma once
// The writer engine of every fiscal XML text: groups and fields written in
// document order, each field formatted by its type code and checked against
// its size and occurrence rules. A broken rule never raises: it becomes a
// line of ListaDeAlertas. Beside the XML it can fill a flat text rendering
// of the document from a line template (the text layout).
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fiscal/core/NomeXml.h"
#include "fiscal/core/ValorXml.h"

class TFormaCanonica;

class TGeradorOpcoes {
public:
  bool SomenteValidar = false;  // alerts only, nothing written
  bool RetirarEspacos = true;   // of free text: runs of blanks made one
  bool RetirarAcentos = true;   // of free text
  bool IdentarXML = false;      // a line per tag, indented by the group level, ended by CR LF
  int32_t TamanhoIdentacao = 3;
  // Whole decimal values written without decimals, and their size limits
  // not widened for the separator.
  bool SuprimirDecimais = false;
  bool TagVaziaNoFormatoResumido = true;  // "<tag/>" rather than "<tag></tag>"
  std::string FormatoAlerta = "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.";
  char DecimalChar = '.';
  // The schema's CNPJ takes letters in its first twelve places; otherwise a
  // CNPJ with letters is written with an alert.
  bool CnpjAlfanumerico = false;
  std::string QuebraLinha;  // replaces the line breaks of free text
  int32_t NivelAtual = 0;   // indentation level, moved by GravaGrupo only
};

// Alert texts of the document writers.
inline constexpr std::string_view NenhumValor = "Nenhum valor informado";
inline constexpr std::string_view ConteudoInvalido = "Conteúdo inválido";

// The zero date, 30/12/1899.
bool VerificaDataVazia(int Ano, int Mes, int Dia);

// Texto without the bytes up to a blank at either end.
constexpr std::string_view AparaBrancosXml(std::string_view Texto) {
  while (!Texto.empty() && static_cast<unsigned char>(Texto.front()) <= ' ') Texto.remove_prefix(1);
  while (!Texto.empty() && static_cast<unsigned char>(Texto.back()) <= ' ') Texto.remove_suffix(1);
  return Texto;
}

// The size limits of a field: decimal ones make room for the separator
// unless decimals are left out; numbers are padded with zeros to the
// minimum.
struct TLimitesXml {
  size_t Min, Max;
  bool Numero;
};
constexpr TLimitesXml LimitesXml(TTipoCampoXml Tipo, int Casas, int16_t Minimo, int16_t Maximo,
                                 bool SuprimirDecimais) {
  const int Folga = Casas > 0 && !SuprimirDecimais ? 1 : 0;
  return {static_cast<size_t>(std::max(Minimo + Folga, 0)),
          static_cast<size_t>(std::max(Maximo + Folga, 0)),
          Casas > 0 || Tipo == ctInteiro || Tipo == ctInteiro64 || Tipo == ctNumeroTexto};
}

// How a prepared field's value is written when nothing else of the writer
// changes it: by its own kind, or (Geral) the way any field is.
enum class TFormaCampoXml : uint8_t { Geral, Texto, Digitos, Inteiro, Inteiro64, Quantia, Data };

constexpr TFormaCampoXml FormaDoCampoXml(TTipoCampoXml Tipo) {
  if (CasasDecimais(Tipo) > 0) return TFormaCampoXml::Quantia;
  switch (Tipo) {
    case ctTexto: return TFormaCampoXml::Texto;
    case ctDigitos: return TFormaCampoXml::Digitos;
    case ctInteiro: return TFormaCampoXml::Inteiro;
    case ctInteiro64: return TFormaCampoXml::Inteiro64;
    case ctData:
    case ctDataHora:
    case ctHora:
    case ctDataCompacta:
    case ctHoraCompacta:
    case ctDataBr:
    case ctDataHoraCompacta: return TFormaCampoXml::Data;
    default: return TFormaCampoXml::Geral;
  }
}

class TGerador;

// A field as its call site fixes it, for TGerador::GravaCampo, prepared
// once (at compile time for a constant): its tag written as "<tag>" and
// "</tag>", and the writer of its kind, which takes it when no option of
// the writer is in the way. The texts it is given must outlive it.
struct TCampoXml {
  constexpr TCampoXml(TTipoCampoXml Tipo, std::string_view Id, std::string_view Tag,
                      int16_t Minimo, int16_t Maximo, int16_t Ocorrencias,
                      std::string_view Descricao = "");

  TTipoCampoXml Tipo;
  std::string_view Id, Tag, Descricao;
  int16_t Minimo, Maximo, Ocorrencias;  // as GravaCampo takes them
  uint8_t Casas;                        // decimals of Tipo
  TLimitesXml Limites[2];               // by SuprimirDecimais
  size_t Nome = 0;           // bytes of the tag without blanks around it
  bool Direto = false;       // written at all, and the tags fit in their room
  bool NomeSimples = false;  // the tag is a name of NomeXml
  // By its kind when Direto, else the way any field is.
  void (*Escrita)(TGerador&, const TCampoXml&, const TValorXml&) = nullptr;
  char Abertura[48] = {}, Fechamento[48] = {};
};

// A group as its call site fixes it, for TGerador::GravaGrupo and
// FechaGrupo, prepared once (at compile time for a constant). Texto is the
// group's name with any attributes, as the text form of GravaGrupo takes it
// to open the group; the group is written "<Texto>" when opened and
// "</name>" when closed, its name being Texto up to its first blank. The
// text it is given must outlive it.
struct TGrupoXml {
  constexpr explicit TGrupoXml(std::string_view Texto) : Texto(Texto) {
    Tamanho = Texto.size();
    while (Nome < Tamanho && static_cast<unsigned char>(Texto[Nome]) > ' ') ++Nome;
    Direto = Nome > 0 && Tamanho + 2 <= sizeof Abertura && Nome + 3 <= sizeof Fechamento &&
             Texto.front() != '/' && Texto.back() != '/' &&
             Texto.find_first_of("<>") == std::string_view::npos;
    NomeSimples = Nome == Tamanho && NomeXml::Valido(Texto);
    if (!Direto) return;
    Abertura[0] = Fechamento[0] = '<';
    Fechamento[1] = '/';
    for (size_t I = 0; I < Tamanho; ++I) Abertura[1 + I] = Texto[I];
    for (size_t I = 0; I < Nome; ++I) Fechamento[2 + I] = Texto[I];
    Abertura[1 + Tamanho] = Fechamento[2 + Nome] = '>';
    for (size_t I = 0; I < 8 && I < Tamanho; ++I)
      Chave |= uint64_t{static_cast<unsigned char>(Texto[I])} << 8 * I;
    ChaveDoNome = Nome >= 8 ? Chave : Chave & ((uint64_t{1} << 8 * Nome) - 1);
  }

  std::string_view Texto;
  size_t Tamanho = 0;  // of Texto
  size_t Nome = 0;     // bytes of the name
  // The first eight bytes of Texto and of the name as one word each, zeros
  // past their end.
  uint64_t Chave = 0, ChaveDoNome = 0;
  // Its tags fit in their room, and Texto opens a group with no '<' or '>'.
  bool Direto = false;
  bool NomeSimples = false;  // Texto is a name of NomeXml, with no attribute
  char Abertura[128] = {}, Fechamento[64] = {};
};

class TGerador {
  friend struct TCampoXml;

public:
  std::string ArquivoFormatoXML;
  std::string ArquivoFormatoTXT;
  std::string IDNivel;  // identifier of the group opened last, upper case
  std::vector<std::string> ListaDeAlertas;
  std::vector<std::string> LayoutArquivoTXT;  // the text-layout template
  TGeradorOpcoes Opcoes;
  std::string Prefixo;  // namespace prefix, such as "ns1:", of every tag written
  // Lists of the form "|item|item|": a tag that begins with an item of
  // TagsSemNivel stays out of the alerts' path; one that begins with an item
  // of TagsSemIdentacao is written one level further left.
  std::string TagsSemNivel;
  std::string TagsSemIdentacao;

  // When set, follows what is written for a signature (FormaCanonica.h).
  TFormaCanonica* FormaCanonica = nullptr;

  // Ready XML (a protocol, a signature block, a CDATA section), as it stands.
  void GravaTexto(std::string_view Texto);
  // With IdentarXML a written element starts its own line, indented by the
  // level, and the line ends after it.
  void AbreLinha();
  void FechaLinha();

  // Tag is a name with any attributes; "/name" closes a group and a name
  // ending in "/" is a self-closed element. Id names the group in the text
  // layout. AjustarNivel is false only for the XML declaration.
  void GravaGrupo(std::string_view Tag, std::string_view Id = "", bool AjustarNivel = true);
  // A prepared group opened, as GravaGrupo(Grupo.Texto, Id) opens it, and
  // closed, as GravaGrupo("/" + its name, Id) closes it.
  void GravaGrupo(const TGrupoXml& Grupo, std::string_view Id = "");
  void FechaGrupo(const TGrupoXml& Grupo, std::string_view Id = "");
  // Ocorrencias: 0 optional, 1 required, negative nothing at all. Text
  // values are escaped; with ParseTexto they are first made free text
  // (PreparaTextoXml); without it a CDATA section is written as it is.
  void GravaCampo(TTipoCampoXml Tipo, std::string_view Id, std::string_view Tag, int16_t Minimo,
                  int16_t Maximo, int16_t Ocorrencias, const TValorXml& Valor,
                  std::string_view Descricao = "", bool ParseTexto = true,
                  std::string_view Atributo = "");
  // The same for a prepared field, its text made free text.
  void GravaCampo(const TCampoXml& Campo, const TValorXml& Valor);
  // CNPJ or CPF by the number of characters of Documento, letters kept.
  void GravaCnpjCpf(std::string_view IdCnpj, std::string_view IdCpf, std::string_view Documento,
                    bool Obrigatorio, bool PreencherZeros);
  // The CNPJ of a party in Brazil (country 1058); elsewhere an empty "CNPJ".
  void GravaCnpj(std::string_view Id, std::string_view Documento, int CodigoPais, bool Obrigatorio);
  // Whether the schema takes the CNPJ's characters (CnpjAlfanumerico).
  bool CnpjAceito(std::string_view Cnpj) const;
  void RegistraAlerta(std::string_view Id, std::string_view Tag, std::string_view Descricao,
                      std::string_view Mensagem);

  // Text layout; a template line starts with its group's identifier, as
  // "<B01>", and holds placeholders "|" + field + "¨".
  void DefineIdNivel(std::string_view Id);
  void AtualizaLayoutTxt(std::string_view Tag, std::string_view Valor);
  // Drops the lines left unfilled, puts Id in "^ID^", empties the remaining
  // placeholders and takes the group identifiers off; lines end in CR LF.
  void FinalizaLayoutTxt(std::string_view Id);

  // The open groups, as "<name attributes>" each.
  std::string_view CaminhoTags() const { return {FCaminho.data(), FTamanhoCaminho}; }

private:
  // An open group of the path: where its "<" is, its bytes up to ">", and
  // the first eight of them as one word (zeros past its end).
  struct TGrupoAberto {
    size_t Pos, Tamanho;
    uint64_t Chave;
  };
  // Nome as GravaGrupo takes it, Marca "<" + Nome + ">" and eight bytes
  // more, Sinal whether Nome holds a '<' or a '>'.
  void AtualizaCaminho(std::string_view Nome, std::string_view Marca, bool Sinal);
  // Grupo, closing, leaves the path; Chave is its first eight bytes.
  void SaiDoCaminho(std::string_view Grupo, uint64_t Chave, bool Sinal);
  void EntraNoCaminho(size_t Tamanho, uint64_t Chave);
  void EsqueceAbertos();
  // A prepared group is written by its own bytes when nothing changes a tag
  // (GruposDiretos) and its tag begins no item of TagsSemNivel or
  // TagsSemIdentacao.
  bool GruposDiretos() const;
  bool NasListasDeTags(std::string_view Tag) const;
  bool FechamentoNasListas() const;
  [[gnu::noinline]] void FechaPeloTexto(const TGrupoXml& Grupo, std::string_view Id);
  void DefineIdDoGrupo(std::string_view Id);
  void FechaAberto(std::string_view Grupo, uint64_t Chave);
  void RetiraAberto(size_t Indice, bool Seguintes);
  void RetiraDoCaminho(size_t Pos, size_t Bytes);
  char* FimDoCaminho(size_t Bytes);
  void AumentaCaminho(size_t Bytes);
  void AumentaAbertos();
  void FechaNoCaminho(std::string_view Grupo);
  void AtualizaAtributoNoLayout(std::string_view Nome);
  void EscreveTag(std::string_view Nome, std::string_view Marca, bool NomeSimples = false);
  bool EscritaDireta() const;
  // A prepared field of Forma, as TCampoXml::Escrita calls it.
  template <TFormaCampoXml Forma>
  static void EscreveCampo(TGerador& Gerador, const TCampoXml& Campo, const TValorXml& Valor);
  // The writers by TFormaCampoXml, in its order.
  static constexpr void (*EscritasDosCampos[])(TGerador&, const TCampoXml&, const TValorXml&) = {
      &EscreveCampo<TFormaCampoXml::Geral>,     &EscreveCampo<TFormaCampoXml::Texto>,
      &EscreveCampo<TFormaCampoXml::Digitos>,   &EscreveCampo<TFormaCampoXml::Inteiro>,
      &EscreveCampo<TFormaCampoXml::Inteiro64>, &EscreveCampo<TFormaCampoXml::Quantia>,
      &EscreveCampo<TFormaCampoXml::Data>};
  template <TFormaCampoXml Forma, bool Crescer = false, bool Geral = false>
  void GravaCampoPronto(const TCampoXml& Campo, const TValorXml& Valor);
  void SegueCampoPronto(const TCampoXml& Campo, size_t Inicio);
  void GravaCampoComum(const TCampoXml& Campo, const TValorXml& Valor);
  template <class TTag>
  bool GravaCampoDireto(const TTag& Tag, TTipoCampoXml Tipo, std::string_view Id, int16_t Minimo,
                        int16_t Maximo, int16_t Ocorrencias, const TValorXml& Valor,
                        std::string_view Descricao, bool ParseTexto);
  void GravaCampoGeral(TTipoCampoXml Tipo, std::string_view Id, std::string_view Tag,
                       int16_t Minimo, int16_t Maximo, int16_t Ocorrencias, const TValorXml& Valor,
                       std::string_view Descricao, bool ParseTexto, std::string_view Atributo);
  void AlertaDoCampo(std::string_view Id, std::string_view Tag, std::string_view Descricao,
                     std::string_view Alerta, bool Vazio, const TValorXml& Valor);

  // The path, "<name attributes>" of each open group, in the first
  // FTamanhoCaminho bytes of FCaminho, which keeps room past them.
  std::string FCaminho;
  size_t FTamanhoCaminho = 0;
  // The path's groups, kept while no group's text holds a '<' or a '>', in
  // the first FQuantosAbertos of the FLugaresAbertos of FAbertos.
  std::vector<TGrupoAberto> FAbertos;
  size_t FQuantosAbertos = 0, FLugaresAbertos = 0;
  bool FAbertosValidos = true;
  std::string FCampo;  // the formatted value of the field being written
  std::string FNome;   // a group's name with the prefix
  std::string FNomeCampo;  // a field's tag with the prefix
};

constexpr TCampoXml::TCampoXml(TTipoCampoXml Tipo, std::string_view Id, std::string_view Tag,
                               int16_t Minimo, int16_t Maximo, int16_t Ocorrencias,
                               std::string_view Descricao)
    : Tipo(Tipo), Id(Id), Tag(Tag), Descricao(Descricao), Minimo(Minimo), Maximo(Maximo),
      Ocorrencias(Ocorrencias), Casas(static_cast<uint8_t>(CasasDecimais(Tipo))),
      Limites{LimitesXml(Tipo, CasasDecimais(Tipo), Minimo, Maximo, false),
              LimitesXml(Tipo, CasasDecimais(Tipo), Minimo, Maximo, true)} {
  const std::string_view Aparada = AparaBrancosXml(Tag);
  Nome = Aparada.size();
  NomeSimples = NomeXml::Valido(Aparada);
  Direto = Ocorrencias >= 0 && Nome + 3 <= sizeof Fechamento;
  Escrita = TGerador::EscritasDosCampos[static_cast<size_t>(Direto ? FormaDoCampoXml(Tipo)
                                                                     : TFormaCampoXml::Geral)];
  if (!Direto) return;
  Abertura[0] = Fechamento[0] = '<';
  Fechamento[1] = '/';
  for (size_t I = 0; I < Nome; ++I) Abertura[1 + I] = Fechamento[2 + I] = Aparada[I];
  Abertura[1 + Nome] = Fechamento[2 + Nome] = '>';
}
