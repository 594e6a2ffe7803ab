/*
 * Builds and reads the PIX BR Code text, in which an element's content may itself be a list of
 * elements. TVEZuEMVList keeps values by id and turns them to and from text; TVEZuBRCode adds
 * setters that normalise the fields and four template lists held apart from the top-level one. The
 * templates are copied into the top-level list when MontaTexto runs and refilled from it by
 * LeTexto, so between those calls the two can differ. TVEZuPIXQRCodeDinamico adds a default, a
 * required URL and a stricter TxId through the virtual methods.
 */
#include "boleto/BRCode.h"

#include <algorithm>
#include <cstdio>

#include "boleto/FuncoesBoleto.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace {

// This system's identifier under sub-id 00 of the templates of ids 27 and 80.
constexpr char IdentificadorDoSistema[] = "br.com.kovra.empresarial";

constexpr char IdentificadorPix[] = "br.gov.bcb.pix";

constexpr int IdPayloadFormatIndicator = 0, IdPointOfInitiationMethod = 1,
              IdMerchantAccountPIX = 26, IdMerchantAccountOther = 27, IdMerchantCategoryCode = 52,
              IdTransactionCurrency = 53, IdCountryCode = 58, IdMerchantName = 59,
              IdMerchantCity = 60, IdPostalCode = 61, IdAdditionalData = 62, IdCRC = 63,
              IdUnreservedTemplate = 80;
// Inside the templates.
constexpr int IdIdentificador = 0, IdAdditionalInfo = 2, IdTxId = 5, IdURL = 25;

// Two characters from Posicao as a number, or -1 when they are not two digits.
int DoisDigitos(const std::u32string& Texto, size_t Posicao) {
  // A position at or past the end gives -1 instead of reading outside the text, so LeProximoTLV
  // can ask for the length without a check of its own.
  if (Posicao + 2 > Texto.size()) return -1;
  int Valor = 0;
  for (size_t I = Posicao; I < Posicao + 2; ++I) {
    if (Texto[I] < U'0' || Texto[I] > U'9') return -1;
    Valor = Valor * 10 + static_cast<int>(Texto[I] - U'0');
  }
  return Valor;
}

// MontaTexto takes a 0 from the getters built on this as a missing field, except for the category
// code.
int Numero(const std::string& Texto) { return static_cast<int>(NumeroOuZero(Texto)); }

}  // namespace

void TVEZuTLV::AtribuiConteudo(const std::string& Valor) {
  // Cut by characters, not bytes, so an accented letter is not split and the length fits two
  // digits.
  if (Valor != FConteudo) FConteudo = Utf8::Copia(Valor, 0, 99);
}

size_t TVEZuTLV::Tamanho() const { return Utf8::Tamanho(FConteudo); }

void TVEZuTLV::Limpa() {
  Id = 0;
  FConteudo.clear();
}

std::string TVEZuTLV::MontaTexto() const {
  // Id 0 with the content "01" gives "00" + "02" + "01" = "000201". The remainder changes nothing
  // while the content stays within 99 characters.
  return ZerosEsquerda(Id, 2) + ZerosEsquerda(static_cast<int64_t>(Tamanho() % 256), 2) + FConteudo;
}

std::string TVEZuEMVList::PegaValor(int Id) const {
  if (Id < 0 || Id > 99) throw EVEZuPixException("O ID máximo para EMV é 99");
  // Looked up with find, as operator[] would add an empty element and make Vazia false.
  const auto Achado = FValores.find(Id);
  return Achado == FValores.end() ? std::string() : Achado->second;
}

void TVEZuEMVList::AtribuiValor(int Id, const std::string& Valor) {
  if (Id < 0 || Id > 99) throw EVEZuPixException("O ID máximo para EMV é 99");
  // Both checks come before the map is touched, so a refused value leaves the old one in place. As
  // an empty value erases its id, no stored value is empty.
  if (Utf8::Tamanho(Valor) >= 100)
    throw EVEZuPixException("O tamanho máximo para conteúdo EMV é 99");
  if (Valor.empty())
    FValores.erase(Id);
  else
    FValores[Id] = Valor;
}

void TVEZuEMVList::Limpa() { FValores.clear(); }

std::string TVEZuEMVList::MontaTexto() {
  std::string Texto;
  for (const auto& [Id, Valor] : FValores) {
    // A value made of blanks can be stored, but it is skipped here and so never appears in the
    // text.
    if (Utf8::Apara(Valor).empty()) continue;
    TVEZuTLV Elemento;
    Elemento.Id = static_cast<uint8_t>(Id);
    Elemento.AtribuiConteudo(Valor);
    Texto += Elemento.MontaTexto();
  }
  return Texto;
}

TVEZuTLV TVEZuEMVList::LeProximoTLV(const std::u32string& Texto, size_t& Posicao) {
  const int Id = DoisDigitos(Texto, Posicao);
  const int Tamanho = DoisDigitos(Texto, Posicao + 2);
  // A length of "00" is refused along with anything that is not two digits.
  if (Id < 0 || Tamanho < 1) throw EVEZuPixException("String EMV inválida");
  TVEZuTLV Elemento;
  Elemento.Id = static_cast<uint8_t>(Id);
  // For "5802BR" at 0, the id is 58, the length 2, the content starts at 4 and Posicao becomes 6.
  // Both numbers were read, so Posicao + 4 is at most the size and substr does not raise; it gives
  // what is left when the text is shorter.
  Elemento.AtribuiConteudo(Utf8::DeUtf32(Texto.substr(Posicao + 4, static_cast<size_t>(Tamanho))));
  Posicao += 4 + static_cast<size_t>(Tamanho);
  return Elemento;
}

void TVEZuEMVList::LeTexto(const std::string& Texto) {
  FValores.clear();
  // UTF-32 makes one index equal one character, which is how the lengths are counted.
  const std::u32string Caracteres = Utf8::ParaUtf32(Utf8::Apara(Texto));
  if (Caracteres.size() <= 1) return;
  for (size_t Posicao = 0; Posicao < Caracteres.size();) {
    const TVEZuTLV Elemento = LeProximoTLV(Caracteres, Posicao);
    // A repeated id keeps its last value. If a later element is invalid, the list is left with
    // those read before it, as the old ones are already gone.
    AtribuiValor(Elemento.Id, Elemento.Conteudo());
  }
}

TVEZuBRCode::TVEZuBRCode() { Limpa(); }

int TVEZuBRCode::PayloadFormatIndicator() const {
  return Numero(PegaValor(IdPayloadFormatIndicator));
}

void TVEZuBRCode::AtribuiPayloadFormatIndicator(int Valor) {
  AtribuiValor(IdPayloadFormatIndicator, ZerosEsquerda(Valor, 2));
}

int TVEZuBRCode::PointOfInitiationMethod() const {
  return Numero(PegaValor(IdPointOfInitiationMethod));
}

void TVEZuBRCode::AtribuiPointOfInitiationMethod(int Valor) {
  AtribuiValor(IdPointOfInitiationMethod, ZerosEsquerda(Valor, 2));
}

std::string TVEZuBRCode::AdditionalInfo() const {
  return MerchantAccountPIX.PegaValor(IdAdditionalInfo);
}

void TVEZuBRCode::AtribuiAdditionalInfo(const std::string& Valor) {
  MerchantAccountPIX.AtribuiValor(IdAdditionalInfo, RetiraAcentos(Utf8::Apara(Valor)));
}

std::string TVEZuBRCode::URL() const { return MerchantAccountPIX.PegaValor(IdURL); }

void TVEZuBRCode::AtribuiURL(const std::string& Valor) {
  std::string Url = Utf8::Apara(Valor);
  // The trim comes first so that leading blanks do not hide the prefix, which is 8 characters
  // long. The comparison is exact: other schemes and capitals stay in the value.
  if (Url.starts_with("https://")) Url.erase(0, 8);
  MerchantAccountPIX.AtribuiValor(IdURL, Url);
}

int TVEZuBRCode::MerchantCategoryCode() const { return Numero(PegaValor(IdMerchantCategoryCode)); }

void TVEZuBRCode::AtribuiMerchantCategoryCode(int Valor) {
  // Zero is a legitimate value, stored as "0000"; 100 is stored as "0100".
  if (Valor != 0 && (Valor < 100 || Valor > 9999))
    throw EVEZuPixException("MCC fora da Faixa, 0100-9999");
  AtribuiValor(IdMerchantCategoryCode, ZerosEsquerda(Valor, 4));
}

int TVEZuBRCode::TransactionCurrency() const { return Numero(PegaValor(IdTransactionCurrency)); }

void TVEZuBRCode::AtribuiTransactionCurrency(int Valor) {
  AtribuiValor(IdTransactionCurrency, ZerosEsquerda(Valor, 3));
}

std::string TVEZuBRCode::CountryCode() const { return PegaValor(IdCountryCode); }

void TVEZuBRCode::AtribuiCountryCode(const std::string& Valor) {
  AtribuiValor(IdCountryCode, Utf8::Maiusculas(PreencheDireita(Valor, 2)));
}

std::string TVEZuBRCode::MerchantName() const { return PegaValor(IdMerchantName); }

void TVEZuBRCode::AtribuiMerchantName(const std::string& Valor) {
  // Trimmed before the cut, so outer blanks do not use up any of the 25 characters.
  AtribuiValor(IdMerchantName, RetiraAcentos(Utf8::Copia(Utf8::Apara(Valor), 0, 25)));
}

std::string TVEZuBRCode::MerchantCity() const { return PegaValor(IdMerchantCity); }

void TVEZuBRCode::AtribuiMerchantCity(const std::string& Valor) {
  AtribuiValor(IdMerchantCity, RetiraAcentos(Utf8::Copia(Utf8::Apara(Valor), 0, 15)));
}

std::string TVEZuBRCode::PostalCode() const { return PegaValor(IdPostalCode); }

void TVEZuBRCode::AtribuiPostalCode(const std::string& Valor) {
  // "12345-678" is stored as "12345678"; a value without digits removes the element.
  AtribuiValor(IdPostalCode, SoDigitos(Valor));
}

std::string TVEZuBRCode::TxId() const { return AdditionalData.PegaValor(IdTxId); }

void TVEZuBRCode::AtribuiTxId(const std::string& Valor) {
  std::string Id = Utf8::Apara(Valor);
  // "***" stands for no identifier and skips ValidaTxId, whose letters-and-digits rule in the
  // derived class would refuse it. An identifier that raises there is not stored, but with
  // IgnorarErros set it is.
  if (Id.empty() || Id == "***")
    Id = "***";
  else
    ValidaTxId(Id);
  AdditionalData.AtribuiValor(IdTxId, Id);
}

void TVEZuBRCode::Limpa() {
  // The templates must be empty before AtribuiPadroes, which writes the default TxId into
  // AdditionalData. IgnorarErros keeps its value.
  TVEZuEMVList::Limpa();
  MerchantAccountPIX.Limpa();
  MerchantAccountOther.Limpa();
  AdditionalData.Limpa();
  UnreservedTemplate.Limpa();
  AtribuiPadroes();
}

void TVEZuBRCode::AtribuiPadroes() {
  AtribuiPayloadFormatIndicator(1);
  AtribuiMerchantCategoryCode(0);
  AtribuiTransactionCurrency(986);
  AtribuiCountryCode("BR");
  // This leaves AdditionalData with an element, so a fresh code already carries id 62.
  AtribuiTxId("***");
}

void TVEZuBRCode::GuardaModelo(int Id, TVEZuEMVList& Modelo, const char* Identificador) {
  // Tested before the identifier is added, which alone would make an unused template look filled.
  if (Modelo.Vazia()) {
    AtribuiValor(Id, "");
    return;
  }
  if (Identificador) Modelo.AtribuiValor(IdIdentificador, Identificador);
  // The template's whole text must stay under 100 characters or AtribuiValor raises. In id 26 the
  // identifier takes 4 + 14 = 18, leaving 81; a URL alone with it can have 77, after its own 4 for
  // id and length.
  AtribuiValor(Id, Modelo.MontaTexto());
}

std::string TVEZuBRCode::MontaTexto() {
  const auto Exige = [this](bool Falta, const char* Campo) {
    if (Falta) GeraErro(std::string("Campo obrigatório, não informado: ") + Campo);
  };
  Exige(PayloadFormatIndicator() == 0, "PayloadFormatIndicator");
  // Tested for absence rather than zero, because the default "0000" is accepted.
  Exige(PegaValor(IdMerchantCategoryCode).empty(), "MerchantCategoryCode");
  Exige(TransactionCurrency() == 0, "TransactionCurrency");
  Exige(CountryCode().empty(), "CountryCode");
  Exige(MerchantName().empty(), "MerchantName");
  Exige(MerchantCity().empty(), "MerchantCity");

  // Changes made to the templates reach the top-level list here, so they must be stored before the
  // text is built.
  GuardaModelo(IdMerchantAccountPIX, MerchantAccountPIX, IdentificadorPix);
  GuardaModelo(IdMerchantAccountOther, MerchantAccountOther, IdentificadorDoSistema);
  GuardaModelo(IdAdditionalData, AdditionalData, nullptr);
  GuardaModelo(IdUnreservedTemplate, UnreservedTemplate, IdentificadorDoSistema);

  // An earlier CRC must not enter the new text. Nor can the list place it: ids are written in
  // ascending order, and 63 would come before template 80, while the CRC has to close the code.
  AtribuiValor(IdCRC, "");
  // "6304" is the id and length of the CRC element; the sum covers them, so they are appended
  // before it is computed.
  const std::string Texto = TVEZuEMVList::MontaTexto() + "6304";
  const std::string Crc = CRC16BRCode(Texto);
  AtribuiValor(IdCRC, Crc);
  return Texto + Crc;
}

void TVEZuBRCode::LeTexto(const std::string& Texto) {
  TVEZuEMVList::LeTexto(Texto);
  // An absent template reads as an empty text, which empties its list. The setters are not used,
  // so the values keep the form they had in the text.
  MerchantAccountPIX.LeTexto(PegaValor(IdMerchantAccountPIX));
  MerchantAccountOther.LeTexto(PegaValor(IdMerchantAccountOther));
  AdditionalData.LeTexto(PegaValor(IdAdditionalData));
  UnreservedTemplate.LeTexto(PegaValor(IdUnreservedTemplate));
}

// The base class accepts any identifier; a derived class refuses one through GeraErro.
void TVEZuBRCode::ValidaTxId(const std::string&) {}

void TVEZuBRCode::GeraErro(const std::string& Mensagem) {
  // With IgnorarErros set this returns, so callers must be able to carry on after it.
  if (!IgnorarErros) throw EVEZuPixException(Mensagem);
}

// While the base constructor runs, virtual calls reach the base AtribuiPadroes. Limpa is repeated
// here so that this class's own defaults are applied as well.
TVEZuPIXQRCodeDinamico::TVEZuPIXQRCodeDinamico() { Limpa(); }

void TVEZuPIXQRCodeDinamico::AtribuiPadroes() {
  TVEZuBRCode::AtribuiPadroes();
  AtribuiPointOfInitiationMethod(12);
}

std::string TVEZuPIXQRCodeDinamico::MontaTexto() {
  if (URL().empty()) GeraErro("Campo obrigatório, não informado: URL");
  return TVEZuBRCode::MontaTexto();
}

void TVEZuPIXQRCodeDinamico::ValidaTxId(const std::string& TxId) {
  // The maximum comes before the minimum in the arguments.
  const std::string Mensagem = ValidaChaveTxId(TxId, 35, 26);
  if (!Mensagem.empty()) GeraErro(Mensagem);
}

std::string ValidaChaveTxId(const std::string& TxId, int Maximo, int Minimo) {
  const std::string Id = Utf8::Apara(TxId);
  const size_t Tamanho = Utf8::Tamanho(Id);
  // A negative limit counts as 0, since converting it to size_t would give a huge number.
  if (Tamanho < static_cast<size_t>(std::max(Minimo, 0)))
    return "Chave TxId inferior a " + std::to_string(Minimo) + " Caracteres";
  if (Tamanho > static_cast<size_t>(std::max(Maximo, 0)))
    return "Chave TxId excede " + std::to_string(Maximo) + " Caracteres";
  // Goes byte by byte: the bytes of an accented letter in UTF-8 fall outside these ranges, so it
  // is refused.
  for (char C : Id)
    if (!((C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9')))
      return "Caracteres inválidos no TxId";
  return {};
}

std::string CRC16BRCode(const std::string& Texto) {
  uint16_t Crc = 0xFFFF;
  // The bytes are read as unsigned, as a negative char would spread its sign into the upper bits
  // of the shifted value.
  for (const unsigned char Byte : Texto) {
    // Each byte enters at the top of the register and is shifted out over eight steps; when the
    // bit leaving is 1, the polynomial 0x1021 is applied. "123456789" gives "29B1".
    Crc ^= static_cast<uint16_t>(Byte << 8);
    for (int Bit = 0; Bit < 8; ++Bit)
      Crc = static_cast<uint16_t>(Crc & 0x8000 ? (Crc << 1) ^ 0x1021 : Crc << 1);
  }
  char Hex[5];
  // Padded to four digits, as the "04" in "6304" promises: 0xA3F is written "0A3F". The fifth
  // position of Hex holds the terminator.
  std::snprintf(Hex, sizeof Hex, "%04X", Crc);
  return Hex;
}
