#pragma once
// The writer engine of every fiscal XML text: groups and fields written in
// document order, each field formatted by its type code and checked against
// its size and occurrence rules. A broken rule never raises: it becomes a
// line of ListaDeAlertas. Beside the XML it can fill a flat text rendering
// of the document from a line template (the text layout).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
  std::string QuebraLinha;  // replaces the line breaks of free text
  int32_t NivelAtual = 0;   // indentation level, moved by GravaGrupo only
};

// The zero date, 30/12/1899.
bool VerificaDataVazia(int Ano, int Mes, int Dia);

class TGerador {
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
  // Ocorrencias: 0 optional, 1 required, negative nothing at all. Text
  // values are escaped; with ParseTexto they are first made free text
  // (PreparaTextoXml); without it a CDATA section is written as it is.
  void GravaCampo(TTipoCampoXml Tipo, std::string_view Id, std::string_view Tag, int16_t Minimo,
                  int16_t Maximo, int16_t Ocorrencias, const TValorXml& Valor,
                  std::string_view Descricao = "", bool ParseTexto = true,
                  std::string_view Atributo = "");
  // CNPJ or CPF by the number of digits of Documento.
  void GravaCnpjCpf(std::string_view IdCnpj, std::string_view IdCpf, std::string_view Documento,
                    bool Obrigatorio, bool PreencherZeros);
  // The CNPJ of a party in Brazil (country 1058); elsewhere an empty "CNPJ".
  void GravaCnpj(std::string_view Id, std::string_view Documento, int CodigoPais, bool Obrigatorio);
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
  const std::string& CaminhoTags() const { return FCaminhoTags; }

private:
  void AtualizaCaminho(std::string_view Nome);
  void AtualizaAtributoNoLayout(std::string_view Nome);
  void EscreveTag(std::string_view Nome);  // "<Nome>"
  void GravaCampoGeral(TTipoCampoXml Tipo, std::string_view Id, std::string_view Tag,
                       int16_t Minimo, int16_t Maximo, int16_t Ocorrencias, const TValorXml& Valor,
                       std::string_view Descricao, bool ParseTexto, std::string_view Atributo);
  void AlertaDoCampo(std::string_view Id, std::string_view Tag, std::string_view Descricao,
                     std::string_view Alerta, bool Vazio, const TValorXml& Valor);

  std::string FCaminhoTags;
  std::string FCampo;  // the formatted value of the field being written
  std::string FNome;   // a group's name with the prefix
  std::string FNomeCampo;  // a field's tag with the prefix
};
