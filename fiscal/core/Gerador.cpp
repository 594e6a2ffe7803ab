#include "fiscal/core/Gerador.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <limits>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/CaixaAscii.h"
#include "platform/base/DataHora.h"
#include "platform/base/Erros.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"

namespace {

constexpr std::string_view NenhumValor = "Nenhum valor informado";
constexpr std::string_view ConteudoInvalido = "Conteúdo inválido";
constexpr std::string_view Placeholder = "\u00A8";  // "¨"

struct TCampoFormatado {
  std::string Texto;
  bool Vazio = false;  // no value: an optional field is left out
};

// The integer of the value's text; "0" when it is none of that width.
std::string TextoInteiro(const TValorXml& Valor, bool Bits64) {
  int64_t Inteiro;
  if (const auto* I = std::get_if<int64_t>(&Valor.Valor())) {
    Inteiro = *I;
  } else {
    const auto Lido = TentaLeInteiro64(Utf8::Apara(Valor.Texto()));
    if (!Lido) return "0";
    Inteiro = *Lido;
  }
  if (!Bits64 && (Inteiro < std::numeric_limits<int32_t>::min() ||
                  Inteiro > std::numeric_limits<int32_t>::max()))
    return "0";
  return std::to_string(Inteiro);
}

// Text and Booleans are no date-time.
TDateTime ValorDataHora(const TValorXml& Valor) {
  if (std::holds_alternative<std::string>(Valor.Valor()) ||
      std::holds_alternative<bool>(Valor.Valor()))
    throw EConvertError("\"" + Valor.Texto() + "\" não é uma data/hora válida.");
  return Valor.DataHora();
}

// 0 for a value that is not a number.
long double ValorDecimal(const TValorXml& Valor) {
  const auto& V = Valor.Valor();
  if (const auto* C = std::get_if<Currency>(&V)) return C->ParaReal();
  if (const auto* D = std::get_if<double>(&V)) return *D;
  if (const auto* I = std::get_if<int64_t>(&V)) return static_cast<long double>(*I);
  if (const auto* T = std::get_if<std::string>(&V)) return TentaLeReal(Utf8::Apara(*T)).value_or(0);
  return 0;
}

bool ValorLogico(const TValorXml& Valor) {
  const auto& V = Valor.Valor();
  if (const auto* B = std::get_if<bool>(&V)) return *B;
  if (const auto* T = std::get_if<std::string>(&V)) {
    const std::string Aparado = Utf8::Apara(*T);
    if (Utf8::IguaisSemCaixa(Aparado, "true")) return true;
    if (Utf8::IguaisSemCaixa(Aparado, "false")) return false;
  }
  return Valor.Real() != 0;
}

std::string DoisDigitos(int N) {
  char Buf[16];
  std::snprintf(Buf, sizeof Buf, "%02d", N);
  return Buf;
}

std::string QuatroDigitos(int N) {
  char Buf[16];
  std::snprintf(Buf, sizeof Buf, "%04d", N);
  return Buf;
}

TCampoFormatado FormataData(TTipoCampoXml Tipo, const TValorXml& Valor) {
  const TDateTime DataHora = ValorDataHora(Valor);
  const TDataDecomposta D = DecodeDate(DataHora);
  const THoraDecomposta H = DecodeTime(DataHora);
  const std::string Data =
      QuatroDigitos(D.Ano) + "-" + DoisDigitos(D.Mes) + "-" + DoisDigitos(D.Dia);
  const std::string Hora =
      DoisDigitos(H.Hora) + ":" + DoisDigitos(H.Minuto) + ":" + DoisDigitos(H.Segundo);
  const bool DataVazia = VerificaDataVazia(D.Ano, D.Mes, D.Dia);
  const bool HoraVazia = H.Hora == 0 && H.Minuto == 0 && H.Segundo == 0;
  switch (Tipo) {
    case ctData: return {Data, DataVazia};
    case ctDataCompacta: return {SomenteDigitos(Data), DataVazia};
    case ctDataHora: return {Data + "T" + Hora, DataVazia};
    case ctDataHoraCompacta: return {SomenteDigitos(Data + Hora), DataVazia};
    case ctDataBr:
      return {DoisDigitos(D.Dia) + "/" + DoisDigitos(D.Mes) + "/" + QuatroDigitos(D.Ano),
              DataVazia};
    case ctHora: return {Hora, HoraVazia};
    case ctHoraCompacta: return {SomenteDigitos(Hora), HoraVazia};
    default: assert(false && "not a date code"); return {"", true};
  }
}

TCampoFormatado FormataDecimal(TTipoCampoXml Tipo, const TValorXml& Valor, int16_t Ocorrencias,
                               const TGeradorOpcoes& Opcoes) {
  const long double Numero = ValorDecimal(Valor);
  const bool Inteiro = std::trunc(Numero) == Numero;
  TCampoFormatado Campo{
      TextoDecimal(Numero, Opcoes.SuprimirDecimais && Inteiro ? 0 : CasasDecimais(Tipo)),
      Numero == 0 && Ocorrencias == 0};
  if (Opcoes.DecimalChar != '.') TrocaTodos(Campo.Texto, ".", std::string(1, Opcoes.DecimalChar));
  return Campo;
}

// The value in the written form of its type code; blank when it counts as missing.
TCampoFormatado FormataValor(TTipoCampoXml Tipo, const TValorXml& Valor, int16_t Ocorrencias,
                             const TGeradorOpcoes& Opcoes) {
  switch (Tipo) {
    case ctTexto:
    case ctNumeroTexto:
    case ctDigitos: {
      std::string Texto = Utf8::Apara(Valor.Texto());
      const bool Vazio = Texto.empty();
      return {std::move(Texto), Vazio};
    }
    case ctTextoBruto: {
      std::string Texto = Valor.Texto();
      const bool Vazio = Texto.empty();
      return {std::move(Texto), Vazio};
    }
    case ctInteiro:
    case ctInteiro64: {
      std::string Texto = TextoInteiro(Valor, Tipo == ctInteiro64);
      const bool Vazio = Texto == "0" && Ocorrencias == 0;
      return {std::move(Texto), Vazio};
    }
    case ctLogico: return {ValorLogico(Valor) ? "true" : "false", false};
    case ctDataBrCompacta: assert(false && "ctDataBrCompacta is read only"); return {"", true};
    default: break;
  }
  if (CasasDecimais(Tipo) > 0) return FormataDecimal(Tipo, Valor, Ocorrencias, Opcoes);
  return FormataData(Tipo, Valor);
}

}  // namespace

bool VerificaDataVazia(int Ano, int Mes, int Dia) { return Ano == 1899 && Mes == 12 && Dia == 30; }

std::string TGerador::Identacao() const {
  return std::string(static_cast<size_t>(std::max(0, Opcoes.TamanhoIdentacao * Opcoes.NivelAtual)),
                     ' ');
}

void TGerador::EscreveLinha(std::string_view Linha) {
  if (Opcoes.SomenteValidar) return;
  if (!Opcoes.IdentarXML) {
    ArquivoFormatoXML += Linha;
    return;
  }
  ArquivoFormatoXML += Identacao();
  ArquivoFormatoXML += Linha;
  ArquivoFormatoXML += "\r\n";
}

void TGerador::GravaCampo(TTipoCampoXml Tipo, std::string_view Id, std::string_view Tag,
                          int16_t Minimo, int16_t Maximo, int16_t Ocorrencias,
                          const TValorXml& Valor, std::string_view Descricao, bool ParseTexto,
                          std::string_view Atributo) {
  if (Ocorrencias < 0) return;
  const std::string IdCampo = Utf8::Apara(Id);
  const std::string NomeTag = Prefixo + Utf8::Apara(Tag);
  TCampoFormatado Campo = FormataValor(Tipo, Valor, Ocorrencias, Opcoes);
  if (Tipo == ctDigitos && !VerificaSomenteDigitos(Campo.Texto))
    RegistraAlerta(IdCampo, NomeTag, Descricao, ConteudoInvalido);

  // Decimal limits make room for the separator.
  const bool Decimal = CasasDecimais(Tipo) > 0;
  const int Folga = Decimal && !Opcoes.SuprimirDecimais ? 1 : 0;
  const size_t Min = static_cast<size_t>(std::max(Minimo + Folga, 0));
  const size_t Max = static_cast<size_t>(std::max(Maximo + Folga, 0));
  const bool Numero = Decimal || Tipo == ctInteiro || Tipo == ctInteiro64 || Tipo == ctNumeroTexto;
  if (Numero && Utf8::Tamanho(Campo.Texto) < Min)
    Campo.Texto.insert(0, Min - Utf8::Tamanho(Campo.Texto), '0');

  const size_t Tamanho = Utf8::Tamanho(Campo.Texto);
  std::string Alerta;
  if (Ocorrencias == 1 && Campo.Vazio && Min > 0)
    Alerta = NenhumValor;
  else if (Tamanho > 0 && Tamanho < Min)
    Alerta = "Tamanho menor que o mínimo permitido";
  if (Tamanho > Max) Alerta = "Tamanho maior que o máximo permitido";
  if (!Alerta.empty() && Alerta != NenhumValor && !Campo.Vazio)
    Alerta += " [" + Valor.Texto() + "]";
  if (!Alerta.empty()) RegistraAlerta(IdCampo, NomeTag, Descricao, Alerta);

  if (Opcoes.SomenteValidar) return;
  AtualizaLayoutTxt(NomeTag, Campo.Vazio ? std::string_view() : std::string_view(Campo.Texto));

  const std::string AtributoTag = Utf8::Apara(Atributo).empty() ? "" : " " + Utf8::Apara(Atributo);
  if (Ocorrencias == 1 && Campo.Vazio) {
    EscreveLinha("<" + NomeTag + AtributoTag +
                 (Opcoes.TagVaziaNoFormatoResumido ? "/>" : "></" + NomeTag + ">"));
    return;
  }
  if (Campo.Vazio) return;
  std::string Conteudo;
  if (ParseTexto)
    Conteudo = PreparaTextoXml(Opcoes.RetirarEspacos, Campo.Texto, Opcoes.RetirarAcentos, true,
                               Opcoes.QuebraLinha);
  else if (Campo.Texto.find("<![CDATA[") != std::string::npos)
    Conteudo = Campo.Texto;
  else
    Conteudo = EscapaTextoXml(Campo.Texto);
  EscreveLinha("<" + NomeTag + AtributoTag + ">" + Conteudo + "</" + NomeTag + ">");
}

void TGerador::GravaCnpjCpf(std::string_view IdCnpj, std::string_view IdCpf,
                            std::string_view Documento, bool Obrigatorio, bool PreencherZeros) {
  std::string Digitos = SomenteDigitos(Utf8::Apara(Documento));
  const int16_t Ocorrencia = Obrigatorio ? 1 : 0;
  if (!Digitos.empty() && Digitos.size() <= 11) {
    if (PreencherZeros && Digitos.size() != 11) Digitos.insert(0, 11 - Digitos.size(), '0');
    GravaCampo(ctTexto, IdCpf, "CPF", 0, 11, Ocorrencia, Digitos);
    if (!VerificaCpfValido(Digitos)) RegistraAlerta(IdCpf, "CPF", "CPF", ConteudoInvalido);
  } else {
    if (PreencherZeros && Digitos.size() != 14 && (Obrigatorio || !Digitos.empty())) {
      if (Digitos.size() > 14)
        Digitos.resize(14);
      else
        Digitos.insert(0, 14 - Digitos.size(), '0');
    }
    GravaCampo(ctTexto, IdCnpj, "CNPJ", 0, 14, Ocorrencia, Digitos);
    if (!Digitos.empty() && !VerificaCnpjValido(Digitos))
      RegistraAlerta(IdCnpj, "CNPJ", "CNPJ", ConteudoInvalido);
  }
  if (Digitos.size() != 0 && Digitos.size() != 11 && Digitos.size() != 14)
    RegistraAlerta(std::string(IdCnpj) + "-" + std::string(IdCpf), "CNPJ-CPF", "CNPJ/CPF",
                   ConteudoInvalido);
}

void TGerador::GravaCnpj(std::string_view Id, std::string_view Documento, int CodigoPais,
                         bool Obrigatorio) {
  if (CodigoPais != 1058) {
    GravaCampo(ctTexto, Id, "CNPJ", 0, 0, 1, "");
    return;
  }
  const std::string Digitos = SomenteDigitos(Utf8::Apara(Documento));
  GravaCampo(ctDigitos, Id, "CNPJ", 14, 14, Obrigatorio ? 1 : 0, Digitos, "CNPJ(MF)");
  if (!VerificaCnpjValido(Digitos)) RegistraAlerta(Id, "CNPJ", "CNPJ(MF)", ConteudoInvalido);
}

void TGerador::RegistraAlerta(std::string_view Id, std::string_view Tag, std::string_view Descricao,
                              std::string_view Mensagem) {
  if (Utf8::Apara(Mensagem).empty()) return;
  std::string Linha = Opcoes.FormatoAlerta;
  TrocaTodos(Linha, "%TAGNIVEL%", FCaminhoTags);
  TrocaTodos(Linha, "%TAG%", Tag);
  TrocaTodos(Linha, "%ID%", Id);
  TrocaTodos(Linha, "%MSG%", Mensagem);
  TrocaTodos(Linha, "%DESCRICAO%", Utf8::Apara(Descricao));
  ListaDeAlertas.push_back(std::move(Linha));
}

void TGerador::GravaGrupo(std::string_view Tag, std::string_view Id, bool AjustarNivel) {
  const bool Fechamento = Tag.starts_with('/');
  const std::string Nome =
      Fechamento ? "/" + Prefixo + std::string(Tag.substr(1)) : Prefixo + std::string(Tag);
  DefineIdNivel(Id);
  AtualizaAtributoNoLayout(Nome);
  if (!VerificaTagNaLista(Nome, TagsSemNivel)) AtualizaCaminho(Nome);
  if (AjustarNivel && Fechamento) --Opcoes.NivelAtual;
  if (VerificaTagNaLista(Nome, TagsSemIdentacao)) --Opcoes.NivelAtual;
  EscreveLinha("<" + Nome + ">");
  if (AjustarNivel && !Fechamento) ++Opcoes.NivelAtual;
}

// An open group joins the path; a closing one leaves it with what it holds
// ("/det..." cuts the path before the first "<det"). Self-closed elements
// never join it.
void TGerador::AtualizaCaminho(std::string_view Nome) {
  if (!Nome.starts_with('/')) {
    if (!Nome.ends_with('/')) FCaminhoTags += "<" + std::string(Nome) + ">";
    return;
  }
  const std::string_view Grupo = Nome.substr(1);
  if (Grupo.starts_with("det")) {
    const size_t Pos = FCaminhoTags.find("<det");
    if (Pos != std::string::npos) FCaminhoTags.erase(Pos);
    return;
  }
  const std::string Simples = "<" + std::string(Grupo) + ">";
  size_t Pos = FCaminhoTags.find(Simples);
  size_t Fim = Pos == std::string::npos ? Pos : Pos + Simples.size();
  if (Pos == std::string::npos) {
    Pos = FCaminhoTags.find("<" + std::string(Grupo) + " ");
    if (Pos != std::string::npos) Fim = FCaminhoTags.find('>', Pos) + 1;
  }
  if (Pos != std::string::npos) FCaminhoTags.erase(Pos, Fim - Pos);
}

// The first attribute of a group with a value in double quotes fills the
// text layout's placeholder of that name.
void TGerador::AtualizaAtributoNoLayout(std::string_view Nome) {
  if (LayoutArquivoTXT.empty()) return;
  if (Nome.find("=\"") == std::string_view::npos && Nome.find("= \"") == std::string_view::npos)
    return;
  const size_t Aspa1 = Nome.find('"');
  const size_t Aspa2 = Nome.find('"', Aspa1 + 1);
  const size_t Branco = Nome.find(' ');
  const size_t Igual = Nome.find('=');
  if (Aspa2 == std::string_view::npos || Branco == std::string_view::npos || Branco > Igual) return;
  AtualizaLayoutTxt(Nome.substr(Branco + 1, Igual - Branco - 1),
                    Nome.substr(Aspa1 + 1, Aspa2 - Aspa1 - 1));
}

void TGerador::DefineIdNivel(std::string_view Id) {
  IDNivel = MaiusculasAscii(Id);
  if (LayoutArquivoTXT.empty() || Id.empty() || Opcoes.SomenteValidar) return;
  const std::string Marca = "<" + IDNivel + ">";
  for (const std::string& Linha : LayoutArquivoTXT)
    if (MaiusculasAscii(Linha).find(Marca) != std::string::npos) ArquivoFormatoTXT += Linha + "\r";
}

void TGerador::AtualizaLayoutTxt(std::string_view Tag, std::string_view Valor) {
  if (LayoutArquivoTXT.empty() || Opcoes.SomenteValidar) return;
  const std::string Marca = "<" + IDNivel + ">";
  const std::string Campo = "|" + MaiusculasAscii(Utf8::Apara(Tag)) + std::string(Placeholder);
  const std::string Novo = "|" + std::string(Valor);
  for (size_t Inicio = 0; Inicio < ArquivoFormatoTXT.size();) {
    size_t Fim = ArquivoFormatoTXT.find_first_of("\r\n", Inicio);
    if (Fim == std::string::npos) Fim = ArquivoFormatoTXT.size();
    const std::string Linha =
        MaiusculasAscii(std::string_view(ArquivoFormatoTXT).substr(Inicio, Fim - Inicio));
    const size_t Pos = Linha.find(Campo);
    if (Pos != std::string::npos && Linha.find(Marca) != std::string::npos) {
      ArquivoFormatoTXT.replace(Inicio + Pos, Campo.size(), Novo);
      Fim += Novo.size() - Campo.size();
    }
    Inicio = Fim + 1;
  }
}

void TGerador::FinalizaLayoutTxt(std::string_view Id) {
  std::vector<std::string> Placeholders;
  for (const std::string& Linha : LayoutArquivoTXT)
    for (size_t Barra = Linha.find('|'); Barra != std::string::npos;
         Barra = Linha.find('|', Barra + 1)) {
      const size_t Fim = Linha.find(Placeholder, Barra);
      if (Fim != std::string::npos && Linha.find('|', Barra + 1) > Fim)
        Placeholders.push_back(Linha.substr(Barra, Fim + Placeholder.size() - Barra));
    }

  std::string Resultado;
  for (size_t Inicio = 0; Inicio < ArquivoFormatoTXT.size();) {
    size_t Fim = ArquivoFormatoTXT.find_first_of("\r\n", Inicio);
    if (Fim == std::string::npos) Fim = ArquivoFormatoTXT.size();
    std::string Linha = ArquivoFormatoTXT.substr(Inicio, Fim - Inicio);
    Inicio = Fim + 1;
    if (Linha.empty()) continue;
    if (Linha.find(Placeholder) != std::string::npos &&
        std::find(LayoutArquivoTXT.begin(), LayoutArquivoTXT.end(), Linha) !=
            LayoutArquivoTXT.end())
      continue;
    const size_t MarcaId = MaiusculasAscii(Linha).find("^ID^");
    if (MarcaId != std::string::npos && MarcaId > 0) Linha.replace(MarcaId, 4, Id);
    for (const std::string& P : Placeholders) TrocaTodos(Linha, P, "|");
    const size_t Maior = Linha.find('>');
    if (Maior != std::string::npos) Linha.erase(0, Maior + 1);
    Linha = Utf8::Apara(Linha);
    const std::string Registro = Linha.substr(0, Linha.find('|'));
    // A digit or a lower-case letter stays as it is.
    if (Utf8::Tamanho(Registro) >= 3 && MaiusculasAscii(Registro) != "NOTA FISCAL" &&
        Registro.back() >= 'A' && Registro.back() <= 'Z')
      Linha[Registro.size() - 1] = static_cast<char>(Registro.back() - 'A' + 'a');
    Resultado += Linha + "\r\n";
  }
  ArquivoFormatoTXT = std::move(Resultado);
}
