#pragma once
// The subjects and bodies of the e-mails of the fiscal documents: the DANFE
// and the correction letter sent with their XML, and the monthly archives
// for a customer or for the company's accountant.
#include <string>
#include <string_view>

#include "platform/base/DataHora.h"

// The company's closing lines of the DANFE and correction-letter e-mails.
struct TAssinaturaEmailDFe {
  std::string Nome, Telefone, Site;
  std::string EnderecoPortalNFe;
  std::string CreditoSistema;
};

struct TCancelamentoEmailDanfe {
  TDateTime Data = 0;
  std::string Motivo;
};

// NumeroNota is TextoNumeroNota; with Cancelamento the cancellation's date
// and reason; the credit line only when ComCredito.
std::string CorpoEmailDanfe(std::string_view NumeroNota, std::string_view ChaveNFe, const TCancelamentoEmailDanfe* Cancelamento,
                            const TAssinaturaEmailDFe& Assinatura, bool ComCredito);
// The DAMDFE's body: with Status "C" the cancellation's date, with "E" the
// closing's (DataEvento); the credit line only when ComCredito.
std::string CorpoEmailDamdfe(std::string_view Numero, std::string_view ChaveMDFe, std::string_view EnderecoPortalMDFe,
                             std::string_view Status, TDateTime DataEvento, const TAssinaturaEmailDFe& Assinatura,
                             bool ComCredito);
// TextoCorrecao is MontaTextoCorrecao's, one correction a line.
std::string CorpoEmailCCe(std::string_view CodigoNota, std::string_view TextoCorrecao, std::string_view ChaveNFe,
                          const TAssinaturaEmailDFe& Assinatura);

// "Inutilização de NF-e - Série " + series + " - Notas " + first + " a " + last.
std::string NomeFilaInutilizacao(std::string_view Serie, int NotaInicial, int NotaFinal);

// What an archive e-mail tells: the issuer, the customer (empty: the
// accountant's archive), the period, which ZIPs go and the closing credit.
struct TArquivosEmail {
  std::string NomeEmpresa, CnpjEmpresa;
  std::string NomeCliente;
  std::string Periodo;        // TextoPeriodoArquivos
  std::string MesReferencia;  // mm/yyyy
  bool ComXML = false, ComDanfe = false;
  std::string Credito;  // CreditoSistemaTexto, or CreditoSistemaHtml for the HTML body
};

// The subject of the shared mail routine's archive e-mail.
std::string AssuntoArquivosEmail(const TArquivosEmail& A, bool ArquivoCliente);
// Its plain-text body, lines joined by CR LF.
std::string CorpoArquivosEmail(const TArquivosEmail& A, bool ArquivoCliente);
// The subject and HTML body of the direct archive e-mail.
std::string AssuntoArquivosEmailDireto(const TArquivosEmail& A, bool ArquivoCliente);
std::string CorpoHtmlArquivosEmail(const TArquivosEmail& A, bool ArquivoCliente);
