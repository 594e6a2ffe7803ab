#pragma once
// The reader engine of fiscal XML texts: groups are cut out by text search
// into ten nested levels, fields of the current group are read by tag name
// and converted by the writer's type codes. Tolerant of namespace prefixes
// and attributes on group tags; a missing group or field reads as empty or 0.
// Positions are byte positions from 1, 0 meaning none.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "fiscal/core/ValorXml.h"
#include "platform/base/Decimal.h"

class TLeitor {
public:
  std::string Arquivo;  // the whole document
  // Decimal fields hold whole numbers whose last digits are the decimals.
  bool FloatIsIntString = false;

  // The group extracted last: the context of LeCampo, LeCnpjCpf and LeAtributo.
  const std::string& Grupo() const { return FGrupo; }
  void AtribuiGrupo(std::string Valor);

  // The file's lines joined with CR LF; a file error raises EInOutError.
  bool CarregaArquivo(const std::filesystem::path& NomeArquivo);
  // The Ocorrencia-th group (from 1) TagInicio ... TagFim in the group of
  // level Nivel - 1 (level 0 is Arquivo), kept as the group of level Nivel
  // (1 to 10); empty, keeping that level, when there is none. Reading the
  // occurrences in turn reads the text once.
  std::string ExtraiGrupo(int Nivel, std::string_view TagInicio, std::string_view TagFim = "",
                          int Ocorrencia = 1);
  // The first field Tag of the group, letter case aside; with Limite, empty
  // when the field stands after the tag Limite. Raises EVEZuDFeException
  // "Tag <tag> com conteúdo inválido. " + text for the codes it does not read
  // (ctLogico, ctTextoBruto, ctNumeroTexto, ctDecimal1), EConvertError for a
  // date or time that does not read.
  TValorXml LeCampo(TTipoCampoXml Tipo, std::string_view Tag, std::string_view Limite = "");
  // A decimal field as an exact decimal, with as many of its decimals as the
  // type holds; 0 when empty or no number.
  TDecimal LeDecimal(TTipoCampoXml Tipo, std::string_view Tag, std::string_view Limite = "");
  // CNPJ, or CPF when CNPJ is blank.
  std::string LeCnpjCpf(std::string_view Limite = "");
  // An attribute in double quotes or apostrophes, decoded; searched from the
  // start of the group and, when it stands before Tag, again from Tag.
  std::string LeAtributo(std::string_view Atributo, std::string_view Tag);
  size_t LocalizaUltimaOcorrencia(std::string_view Trecho, std::string_view Texto) const;

private:
  // The text a group was cut from: Arquivo, or a level's group as it was
  // when the level was extracted for the Geracao-th time.
  struct TOrigemGrupo {
    const char* Dados = nullptr;
    size_t Tamanho = 0;
    uint64_t Geracao = 0;
    bool operator==(const TOrigemGrupo&) const = default;
  };
  // Where the occurrence of a level read last ended.
  struct TContinuacaoGrupo {
    TOrigemGrupo Origem;
    std::string TagFim;
    int Ocorrencia = 0;
    size_t Depois = 0;
    bool SemFechamentoSimples = false;
  };
  std::array<std::string, 11> FNiveis;  // entry 0 unused: level 0 is Arquivo
  std::array<uint64_t, 11> FGeracoes{};
  std::array<TContinuacaoGrupo, 11> FContinuacoes;
  std::string FGrupo;
  std::string FGrupoMaiusculo;
};

// Where Atributo + "=" (or Atributo + " ") stands in Texto from Inicio; a
// name ending in "=" is searched as it is.
size_t LocalizaAtributo(std::string_view Atributo, std::string_view Texto, size_t Inicio);
