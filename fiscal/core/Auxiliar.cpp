#include "fiscal/core/Auxiliar.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "fiscal/core/Conversao.h"
#include "fiscal/core/Validador.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

// Characters Inicio (from 1) to Inicio + Tamanho - 1 of digit text, as far as it goes.
std::string_view Posicoes(std::string_view Digitos, size_t Inicio, size_t Tamanho) {
  return Inicio > Digitos.size() ? std::string_view() : Digitos.substr(Inicio - 1, Tamanho);
}

// The longest character reference read, "&" through ";": "&#x10FFFF;" with
// a couple of leading zeros.
constexpr size_t TamanhoMaximoReferencia = 12;

// 0 unless the text is all digits (at most 9 of them).
int Inteiro(std::string_view Texto) {
  if (!VerificaSomenteDigitos(Texto) || Texto.size() > 9) return 0;
  int Valor = 0;
  for (char C : Texto) Valor = Valor * 10 + (C - '0');
  return Valor;
}

// The hexadecimal digits read two by two as Windows-1252 bytes; the digits
// themselves when they are not hexadecimal.
std::string BytesHexadecimais(std::string_view Hex) {
  if (Hex.empty() || Hex.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
    return std::string(Hex);
  std::string Bytes;
  for (size_t I = 0; I < Hex.size(); I += 2)
    Bytes += static_cast<char>(std::stoi(std::string(Hex.substr(I, 2)), nullptr, 16));
  return Windows1252ParaUtf8(Bytes);
}

constexpr int16_t Paises[] = {
    9946, 132, 7560, 175, 230, 370, 400, 418, 434, 477, 531, 590, 639, 647,
    655, 698, 728, 736, 779, 809, 9950, 817, 833, 850, 876, 884, 2291, 906,
    973, 990, 981, 1015, 1058, 1082, 1112, 310, 1155, 1198, 1279, 1457, 1414, 1490,
    1511, 1546, 1376, 1538, 7889, 1589, 1600, 1635, 5118, 7412, 1651, 1694, 1732, 1775,
    8885, 1830, 1872, 1902, 1937, 1961, 1988, 1953, 1996, 2003, 2321, 7838, 2356, 2402,
    6874, 2445, 2399, 2437, 2470, 2461, 2453, 2496, 2518, 7544, 2534, 2550, 2593, 8702,
    2674, 2712, 1619, 2755, 2810, 2852, 2895, 2917, 2933, 2976, 3018, 3050, 3093, 3131,
    3174, 1504, 3379, 3255, 3298, 3344, 3310, 3417, 3450, 3514, 3557, 3573, 3611, 3654,
    3727, 3697, 3751, 3794, 3832, 3867, 3913, 3999, 1508, 3964, 4030, 4111, 4200, 4235,
    4260, 4278, 4316, 4340, 4383, 4405, 4421, 4456, 4472, 4499, 4502, 4525, 4553, 4588,
    4618, 4642, 4677, 3595, 4723, 4740, 4766, 4774, 4855, 4880, 4885, 4936, 930, 4995,
    4901, 5053, 4944, 4952, 4979, 4985, 5010, 5070, 5088, 5177, 5215, 5258, 5282, 5312,
    5355, 5380, 5428, 5487, 5568, 9970, 5665, 5738, 5754, 5780, 5800, 5452, 5762, 5860,
    5894, 5932, 5991, 6033, 6114, 6076, 9903, 6238, 6254, 6289, 6408, 6475, 6602, 6700,
    6750, 6769, 6858, 6781, 6777, 6904, 6912, 6971, 7102, 7153, 6955, 6980, 6998, 699,
    7005, 7200, 7056, 7285, 7358, 7370, 7315, 7447, 7480, 7501, 7595, 7600, 7641, 7676,
    7706, 7722, 7765, 7803, 7919, 7820, 7951, 8001, 8109, 8052, 8150, 8206, 8230, 8249,
    8273, 8281, 8311, 8338, 8451, 8478, 5517, 8486, 8508, 8583, 8630, 8664, 8737, 8907,
    6653, 8958,};

struct TFaixa {
  int Inicial, Final;
};

// The municipal service list, items written without separators.
constexpr TFaixa ItensListaServico[] = {
    {101, 108},   {201, 201},   {302, 305},   {401, 423},   {501, 509},   {601, 605},
    {701, 713},   {716, 722},   {801, 802},   {901, 903},   {1001, 1010}, {1101, 1104},
    {1201, 1217}, {1302, 1305}, {1401, 1413}, {1501, 1518}, {1601, 1601}, {1701, 1706},
    {1708, 1724}, {1801, 1801}, {1901, 1901}, {2001, 2003}, {2101, 2101}, {2201, 2201},
    {2301, 2301}, {2401, 2401}, {2501, 2504}, {2601, 2601}, {2701, 2701}, {2801, 2801},
    {2901, 2901}, {3001, 3001}, {3101, 3101}, {3201, 3201}, {3301, 3301}, {3401, 3401},
    {3501, 3501}, {3601, 3601}, {3701, 3701}, {3801, 3801}, {3901, 3901}, {4001, 4001},
};

// Municipalities whose codes do not pass the check digit.
constexpr int MunicipiosSemDigito[] = {2201919, 2202251, 2201988, 2611533, 3117836,
                                       3152131, 4305871, 5203939, 5203962};

// Digits, but for letters among the issuer's first twelve places (7 to 18).
bool FormaDeChave(std::string_view Caracteres) {
  for (size_t Indice = 0; Indice < Caracteres.size(); ++Indice)
    if ((Indice < 6 || Indice >= 18) && (Caracteres[Indice] < '0' || Caracteres[Indice] > '9'))
      return false;
  return true;
}

}  // namespace

std::string ObtemSiglaDaUf(int Codigo) {
  if (Codigo == 90 || Codigo == 91) return "DF";
  return ConverteCodigoUfEmSigla(Codigo);
}

int ObtemCodigoDaUf(std::string_view Sigla) {
  return std::max(ConverteSiglaUfEmCodigo(Sigla), 0);
}

bool VerificaCodigoUf(int Codigo) { return !ObtemSiglaDaUf(Codigo).empty(); }

bool VerificaSiglaUf(std::string_view Sigla) {
  return Sigla == "EX" || ConverteSiglaUfEmCodigo(Sigla) > 0;
}

std::string CaracteresDaChave(std::string_view Chave) {
  std::string Caracteres = CaracteresCnpj(Chave);
  Caracteres.erase(0, Caracteres.find_first_of("0123456789"));
  return Caracteres;
}

bool CalculaDigitoChaveAcesso(int& Digito, std::string_view Chave43) {
  const std::string Caracteres = CaracteresDaChave(Chave43);
  if (Caracteres.size() != 43 || !FormaDeChave(Caracteres)) return false;
  Digito = DigitoCaracteres(Caracteres) - '0';
  return true;
}

bool ValidaAnoMesChave(std::string_view AnoMes) {
  if (AnoMes.size() != 4 || !VerificaSomenteDigitos(AnoMes)) return false;
  const int Mes = Inteiro(AnoMes.substr(2));
  return Mes >= 1 && Mes <= 12;
}

bool ValidaChaveAcesso(std::string_view Chave) {
  const std::string D = CaracteresDaChave(Chave);
  int Digito;
  if (D.size() != 44 || !CalculaDigitoChaveAcesso(Digito, D.substr(0, 43)) ||
      Digito != D[43] - '0')
    return false;
  if (!VerificaCodigoUf(ExtraiCodigoUfDaChave(D)) || !ValidaAnoMesChave(D.substr(2, 4)))
    return false;
  const std::string Emitente = ExtraiCnpjCpfDaChave(D);
  return Emitente.size() == 11 ? VerificaCpfValido(Emitente) : VerificaCnpjValido(Emitente);
}

std::string ExtraiModeloDaChave(std::string_view Chave) {
  return std::string(Posicoes(CaracteresDaChave(Chave), 21, 2));
}

int ExtraiCodigoUfDaChave(std::string_view Chave) {
  return Inteiro(Posicoes(CaracteresDaChave(Chave), 1, 2));
}

std::string ExtraiCnpjCpfDaChave(std::string_view Chave) {
  const std::string D = CaracteresDaChave(Chave);
  const std::string Cnpj(Posicoes(D, 7, 14));
  const std::string Cpf(Posicoes(D, 10, 11));
  const int Serie = ExtraiSerieDaChave(D);
  const bool Contingencia = ExtraiTipoEmissaoDaChave(D) == 3;
  switch (Inteiro(Posicoes(D, 21, 2))) {
    case 55:
    case 65:
      if (Contingencia) return Posicoes(D, 30, 1) == "2" ? Cpf : Cnpj;
      return Serie >= 910 && Serie <= 969 ? Cpf : Cnpj;
    case 57:
      return Contingencia ? Cpf : Cnpj;
    case 58:
      return Serie >= 920 && Serie <= 969 ? Cpf : Cnpj;
    default:
      return Cnpj;
  }
}

int ExtraiSerieDaChave(std::string_view Chave) {
  const std::string D = CaracteresDaChave(Chave);
  return Inteiro(ExtraiModeloDaChave(D) == "59" ? Posicoes(D, 23, 9) : Posicoes(D, 23, 3));
}

int ExtraiNumeroDaChave(std::string_view Chave) {
  const std::string D = CaracteresDaChave(Chave);
  return Inteiro(ExtraiModeloDaChave(D) == "59" ? Posicoes(D, 32, 6) : Posicoes(D, 26, 9));
}

int ExtraiTipoEmissaoDaChave(std::string_view Chave) {
  const std::string D = CaracteresDaChave(Chave);
  return ExtraiModeloDaChave(D) == "59" ? 0 : Inteiro(Posicoes(D, 35, 1));
}

int ExtraiCodigoNumericoDaChave(std::string_view Chave) {
  const std::string D = CaracteresDaChave(Chave);
  const std::string Modelo = ExtraiModeloDaChave(D);
  if (Modelo == "59") return Inteiro(Posicoes(D, 38, 6));
  return Inteiro(Modelo == "66" ? Posicoes(D, 37, 7) : Posicoes(D, 36, 8));
}

int ExtraiDigitoDaChave(std::string_view Chave) {
  const std::string D = CaracteresDaChave(Chave);
  return D.empty() ? 0 : D.back() - '0';
}

int16_t ValidaCodigoPais(int Codigo) {
  if (std::find(std::begin(Paises), std::end(Paises), Codigo) != std::end(Paises)) return 1;
  std::string Texto = std::to_string(Codigo);
  if (Texto.size() < 4) Texto.insert(0, 4 - Texto.size(), '0');
  if (!VerificaSomenteDigitos(Texto)) return -1;
  const int Soma = (Texto[0] - '0') * 4 + (Texto[1] - '0') * 3 + (Texto[2] - '0') * 2;
  const int Resto = Soma % 11;
  const char Esperado = Resto < 2 ? '0' : static_cast<char>('0' + 11 - Resto);
  return Texto[3] == Esperado ? 0 : -1;
}

bool ValidaCodigoMunicipio(int Codigo) {
  if (Codigo == 9999999) return true;
  const std::string Texto = std::to_string(Codigo);
  for (int Listado : MunicipiosSemDigito)
    if (Texto.substr(0, 6) == std::to_string(Listado).substr(0, 6))
      return std::find(std::begin(MunicipiosSemDigito), std::end(MunicipiosSemDigito), Codigo) !=
             std::end(MunicipiosSemDigito);
  if (Texto.size() != 7 || !VerificaSomenteDigitos(Texto)) return false;
  if (!VerificaCodigoUf(Inteiro(Texto.substr(0, 2))) || Texto.substr(2, 4) == "0000")
    return false;
  static constexpr int Pesos[] = {1, 2, 1, 2, 1, 2, 0};
  int Soma = 0;
  for (size_t I = 0; I < 7; ++I) {
    const int Produto = (Texto[I] - '0') * Pesos[I];
    Soma += Produto >= 10 ? Produto / 10 + Produto % 10 : Produto;
  }
  const int D = Soma % 10;
  return Texto[6] - '0' == (D == 0 ? 0 : 10 - D);
}

bool VerificaInscricaoSuframa(std::string_view Inscricao) {
  const std::string D = SomenteDigitos(Inscricao);
  return D.size() >= 9 && ObtemErroDocumento(docSuframa, D).empty();
}

bool VerificaItemListaServico(std::string_view Codigo) {
  const int Item = Inteiro(Codigo);
  return std::any_of(std::begin(ItensListaServico), std::end(ItensListaServico),
                     [&](const TFaixa& F) { return Item >= F.Inicial && Item <= F.Final; });
}

bool VerificaModeloNfReferenciada(int Modelo, double Versao) {
  return Modelo == 1 || (Modelo == 2 && Versao >= 4.0);
}

bool VerificaCnpjValido(const std::string& Cnpj) { return ObtemErroCnpj(Cnpj).empty(); }

bool VerificaCpfValido(const std::string& Cpf) { return ObtemErroCpf(Cpf).empty(); }

bool VerificaIeValida(const std::string& Inscricao, const std::string& UF) {
  return ObtemErroInscEstadual(Inscricao, UF).empty();
}

std::string DecodificaTextoXml(std::string_view Texto) {
  std::string Resultado(Texto);
  const size_t Cdata = Resultado.find("<![CDATA[");
  if (Cdata != std::string::npos) {
    Resultado.erase(Cdata, 9);
    const size_t Fim = Resultado.find("]]>");
    if (Fim != std::string::npos) Resultado.erase(Fim, 3);
    return Utf8::Apara(Resultado);
  }
  static constexpr std::pair<std::string_view, char> Predefinidas[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  Resultado.clear();
  Resultado.reserve(Texto.size());
  // One pass: what an entity gives is never read as the start of another.
  for (size_t I = 0; I < Texto.size();) {
    const size_t E = std::min(Texto.find('&', I), Texto.size());
    Resultado.append(Texto.substr(I, E - I));
    if (E == Texto.size()) break;
    I = E;
    const std::string_view Resto = Texto.substr(I);
    const auto Predefinida =
        std::find_if(std::begin(Predefinidas), std::end(Predefinidas),
                     [&](const auto& P) { return Resto.starts_with(P.first); });
    if (Predefinida != std::end(Predefinidas)) {
      Resultado += Predefinida->second;
      I += Predefinida->first.size();
      continue;
    }
    // A reference ends within a few characters: ';' is looked for only there.
    const size_t Fim = Resto.substr(0, TamanhoMaximoReferencia).find(';');
    if (Resto.starts_with("&#x") && Fim != std::string_view::npos) {
      Resultado += BytesHexadecimais(Resto.substr(3, Fim - 3));
      I += Fim + 1;
      continue;
    }
    if (Resto.starts_with("&#") && Fim != std::string_view::npos && Fim > 2) {
      const int Codigo = Inteiro(Resto.substr(2, Fim - 2));
      if (Codigo > 0 && Codigo <= 0x10FFFF && (Codigo < 0xD800 || Codigo > 0xDFFF)) {
        Resultado += Utf8::DeUtf32(std::u32string(1, static_cast<char32_t>(Codigo)));
        I += Fim + 1;
        continue;
      }
    }
    Resultado += Texto[I++];
  }
  return Utf8::Apara(Resultado);
}

// Only an item that starts with the tag's first byte can begin it, and no
// item holds a '|': those bytes are looked for, not every item.
bool VerificaTagNaLista(std::string_view Tag, std::string_view Lista) {
  if (Tag.empty() || Tag[0] == '|') return false;
  for (size_t Pos = Lista.find(Tag[0]); Pos != std::string_view::npos;
       Pos = Lista.find(Tag[0], Pos + 1)) {
    if (Pos > 0 && Lista[Pos - 1] != '|') continue;
    const size_t Fim = std::min(Lista.find('|', Pos), Lista.size());
    if (Tag.starts_with(Lista.substr(Pos, Fim - Pos))) return true;
  }
  return false;
}

size_t LocalizaAPartirDe(std::string_view Trecho, std::string_view Texto, size_t Inicio) {
  if (Inicio < 1 || Trecho.empty()) return 0;
  const std::u32string T = Utf8::ParaUtf32(Texto);
  const size_t Pos = T.find(Utf8::ParaUtf32(Trecho), Inicio - 1);
  return Pos == std::u32string::npos ? 0 : Pos + 1;
}

std::string_view TextoEntre(std::string_view Texto, std::string_view Inicio, std::string_view Fim) {
  const size_t Abre = Texto.find(Inicio);
  if (Abre == std::string_view::npos) return {};
  const size_t De = Abre + Inicio.size();
  const size_t Fecha = Texto.find(Fim, De);
  if (Fecha == std::string_view::npos) return {};
  return Texto.substr(De, Fecha - De);
}

std::string ExtraiTagCompleta(std::string_view Tag, std::string_view Texto) {
  const std::string Nome(Tag);
  return "<" + Nome + ">" + std::string(TextoEntre(Texto, "<" + Nome + ">", "</" + Nome + ">")) +
         "</" + Nome + ">";
}

std::optional<std::string> LeArquivoSeExistir(const std::string& Caminho, size_t Maximo) {
  std::error_code Erro;
  if (!std::filesystem::is_regular_file(Caminho, Erro)) return std::nullopt;
  const std::uintmax_t Tamanho = std::filesystem::file_size(Caminho, Erro);
  if (Erro) return std::nullopt;
  const std::string Excesso = AlemDoLimite(Tamanho, Maximo, "Arquivo " + Caminho);
  if (!Excesso.empty()) throw EInOutError(Excesso);
  std::ifstream Arquivo(Caminho, std::ios::binary);
  std::ostringstream Texto;
  Texto << Arquivo.rdbuf();
  if (!Arquivo) return std::nullopt;
  return Texto.str();
}

std::vector<std::string> DivideLinhas(std::string_view Texto) {
  std::vector<std::string> Linhas;
  size_t Inicio = 0;
  while (Inicio < Texto.size()) {
    size_t Fim = Texto.find_first_of("\r\n", Inicio);
    if (Fim == std::string_view::npos) Fim = Texto.size();
    Linhas.emplace_back(Texto.substr(Inicio, Fim - Inicio));
    if (Fim < Texto.size() && Texto[Fim] == '\r' && Fim + 1 < Texto.size() && Texto[Fim + 1] == '\n')
      ++Fim;
    Inicio = Fim + 1;
  }
  return Linhas;
}
