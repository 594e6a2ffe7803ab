#pragma once
// The PIX BR Code: the text of the EMV merchant-presented QR code that the
// central bank adopted for PIX, a sequence of elements (a two-digit id, a
// two-digit length and the content) closed by a CRC-16. Lengths count
// characters.
#include <cstdint>
#include <map>
#include <string>

#include "platform/base/Erros.h"

struct EVEZuPixException : EVEZuException {
  using EVEZuException::EVEZuException;
};

// One element.
class TVEZuTLV {
public:
  uint8_t Id = 0;
  const std::string& Conteudo() const { return FConteudo; }
  void AtribuiConteudo(const std::string& Valor);  // its first 99 characters
  size_t Tamanho() const;
  void Limpa();
  std::string MontaTexto() const;  // id, length and content

private:
  std::string FConteudo;
};

// Elements by id (0 to 99), each at most once.
class TVEZuEMVList {
public:
  virtual ~TVEZuEMVList() = default;

  // An id above 99 or a value of 100 characters or more raises EVEZuPixException.
  std::string PegaValor(int Id) const;                  // empty when absent
  void AtribuiValor(int Id, const std::string& Valor);  // an empty value removes the id
  bool Vazia() const { return FValores.empty(); }

  virtual void Limpa();
  // The elements in the order of their ids; blank values are left out.
  virtual std::string MontaTexto();
  // Replaces the elements by those of the text; raises EVEZuPixException
  // ("String EMV inválida") on an id or length that is not a number.
  virtual void LeTexto(const std::string& Texto);

protected:
  // The element at Posicao (characters from 0), which moves past it; a text
  // that ends early gives what is left.
  TVEZuTLV LeProximoTLV(const std::u32string& Texto, size_t& Posicao);

private:
  std::map<int, std::string> FValores;
};

// A BR Code: the top-level elements in the list itself and the templates of
// ids 26, 27, 62 and 80 in their own lists. The setters write each field in
// the form the code requires.
class TVEZuBRCode : public TVEZuEMVList {
public:
  TVEZuBRCode();

  TVEZuEMVList MerchantAccountPIX;    // id 26
  TVEZuEMVList MerchantAccountOther;  // id 27
  TVEZuEMVList AdditionalData;        // id 62
  TVEZuEMVList UnreservedTemplate;    // id 80
  // Missing fields and a refused TxId are then let through.
  bool IgnorarErros = false;

  int PayloadFormatIndicator() const;
  void AtribuiPayloadFormatIndicator(int Valor);
  int PointOfInitiationMethod() const;
  void AtribuiPointOfInitiationMethod(int Valor);
  std::string AdditionalInfo() const;
  void AtribuiAdditionalInfo(const std::string& Valor);  // no accents
  std::string URL() const;
  void AtribuiURL(const std::string& Valor);  // without a leading "https://"
  int MerchantCategoryCode() const;
  // 0 or 100 to 9999; another value raises EVEZuPixException.
  void AtribuiMerchantCategoryCode(int Valor);
  int TransactionCurrency() const;
  void AtribuiTransactionCurrency(int Valor);
  std::string CountryCode() const;
  void AtribuiCountryCode(const std::string& Valor);
  std::string MerchantName() const;
  void AtribuiMerchantName(const std::string& Valor);  // 25 characters, no accents
  std::string MerchantCity() const;
  void AtribuiMerchantCity(const std::string& Valor);  // 15 characters, no accents
  std::string PostalCode() const;
  void AtribuiPostalCode(const std::string& Valor);  // digits only
  std::string TxId() const;
  void AtribuiTxId(const std::string& Valor);  // "***" when empty

  // Empties the list and the templates, then applies the defaults.
  void Limpa() override;
  virtual void AtribuiPadroes();
  // The whole code with its CRC (id 63), after the mandatory fields are checked.
  std::string MontaTexto() override;
  void LeTexto(const std::string& Texto) override;
  virtual void ValidaTxId(const std::string& TxId);
  // Raises EVEZuPixException unless IgnorarErros.
  void GeraErro(const std::string& Mensagem);

private:
  // Stores a template under its id, or removes the id when it is empty.
  void GuardaModelo(int Id, TVEZuEMVList& Modelo, const char* Identificador);
};

// The code of a charge whose details the payer's bank fetches from the URL.
class TVEZuPIXQRCodeDinamico : public TVEZuBRCode {
public:
  TVEZuPIXQRCodeDinamico();
  void AtribuiPadroes() override;
  std::string MontaTexto() override;
  void ValidaTxId(const std::string& TxId) override;  // 26 to 35 letters and digits
};

// Empty when the trimmed transaction id has Minimo to Maximo letters and
// digits, else the message that says why not.
std::string ValidaChaveTxId(const std::string& TxId, int Maximo, int Minimo);

// CRC-16/CCITT-FALSE of the text's UTF-8 bytes (the bytes of the payload the
// payer's bank reads), in 4 capital hex digits.
std::string CRC16BRCode(const std::string& Texto);
