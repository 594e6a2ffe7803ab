#pragma once
// Checks a Brazilian document number of one kind and keeps one message that
// says what is wrong (empty when the number is valid).
#include <functional>
#include <string>
#include <string_view>

#include "fiscal/core/CalcDigito.h"
#include "platform/base/Documentos.h"

enum TVEZuValTipoDocto : unsigned char {
  docCPF,
  docCNPJ,
  docUF,
  docInscEst,
  docNumCheque,
  docPIS,
  docCEP,
  docCartaoCredito,
  docSuframa,
  docGTIN,
  docRenavam,
  docEmail,
  docCNH,
  docPrefixoGTIN,
  docCAEPF,
  docPlacaMercosul,
  docCNS,
};

using TVEZuValidadorMsg = std::function<void(const std::string& Mensagem)>;

class TVEZuValidador {
public:
  TVEZuValTipoDocto TipoDocto = docCPF;
  std::string IgnorarChar = "./-";   // removed before checking
  bool AjustarTamanho = false;       // left-pad with zeros to the kind's length
  bool PermiteVazio = false;
  bool ExibeDigitoCorreto = false;   // messages end with the computed digits
  bool RaiseExcept = false;          // a failed check raises EVEZuException
  TVEZuValidadorMsg OnMsgErro;

  const std::string& Documento() const { return FDocumento; }
  void AtribuiDocumento(const std::string& Valor);
  // The UF of state registrations and CEPs.
  const std::string& Complemento() const { return FComplemento; }
  void AtribuiComplemento(const std::string& Valor) { FComplemento = Valor; }

  bool Valida();
  const std::string& LeMsgErro() const { return FMsgErro; }
  std::string Formata() const;

  const std::string& DocumentoLimpo() const { return FDocumentoLimpo; }
  const std::string& DigitoApurado() const { return FDigitoApurado; }

private:
  struct TipoInfo;
  static const TipoInfo& Tipo(TVEZuValTipoDocto TipoDocto);

  std::string LimpaDocumento() const;
  // Forma: the characters the kind allows.
  bool ConfereTamanho(size_t Tamanho, std::string_view Mensagem,
                      bool (*Forma)(std::string_view) = VerificaSomenteDigitos);
  void Falha(std::string_view Mensagem, std::string_view Sufixo);
  int Modulo11(std::string_view Numero, int PesoInicial, int PesoFinal);
  bool VerificaUF(const std::string& UF);

  void VerificaCpf();
  void VerificaCnpj();
  void VerificaDocUF();
  void VerificaInscEstadual();
  void VerificaNumCheque();
  void VerificaPis();
  void VerificaCep();
  void VerificaCartaoCredito();
  void VerificaSuframa();
  void VerificaGtin();
  void VerificaRenavam();
  void VerificaEmail();
  void VerificaCnh();
  void VerificaPrefixoGtin();
  void VerificaCaepf();
  void VerificaPlaca();
  void VerificaCns();

  std::string FDocumento;
  std::string FComplemento;
  std::string FMsgErro;
  std::string FDocumentoLimpo;
  std::string FDigitoApurado;
  TVEZuCalcDigito FCalculadora;
};

// The message of one check with the default options: empty when valid.
std::string ObtemErroDocumento(TVEZuValTipoDocto TipoDocto, const std::string& Documento,
                               const std::string& Complemento = "");
std::string ObtemErroCpf(const std::string& Cpf);
std::string ObtemErroCnpj(const std::string& Cnpj);
std::string ObtemErroInscEstadual(const std::string& Inscricao, const std::string& UF);
std::string ObtemErroGtin(const std::string& Gtin);

// The GTIN check digit of the digits before it (padded to 13 with zeros).
int CalculaDigitoGtin(std::string_view Numero);
