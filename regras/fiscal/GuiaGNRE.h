#pragma once
// The GNRE guide of an outgoing invoice: its fields from the company, the
// invoice and the caller's amounts, the file its processed result is filed
// under, and the log lines of the lot and of the state's configuration.
#include <string>
#include <string_view>

#include "fiscal/core/Conversao.h"
#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"

// The company's columns (cdsEmpresa) the guide takes.
struct TEmitenteGNRE {
  std::string CNPJ, CPF, Nome, InscrEstad, Endereco, Numero, Complemento, SiglaEstados, CEP, Telefone;
  int CodigoMunicipio = 0;
};

// The invoice's (cdsNotaGNRE), with its recipient's address of type 2.
struct TNotaGNRE {
  int CodigoNota = 0;
  std::string NomeCliente, CNPJ, CPF, InscEstadual, UF;
  int CodigoMunicipio = 0;
};

// What the caller gives for one guide.
struct TValoresGNRE {
  int Receita = 0;
  Currency Valor;
  TDateTime Vencimento = 0, Pagamento = 0;
  int Convenio = 0;
  int Periodo = 0;
  TDateTime Referencia = 0;
  int Parcela = 0;
};

// Kind 1 with the CNPJ's digits; without them kind 2 with the CPF's.
struct TIdentificacaoGNRE {
  int Tipo = 1;
  std::string Documento;
};
TIdentificacaoGNRE IdentificacaoGNRE(std::string_view CNPJ, std::string_view CPF);

// The last five digits of the IBGE code zero-padded to 7 (3550308: 50308).
std::string MunicipioGNRE(int CodigoMunicipio);

// Endereco, ", " + Numero and " - " + Complemento when each is set.
std::string EnderecoGNRE(std::string_view Endereco, std::string_view Numero, std::string_view Complemento);

// The guide's fields as the layout names them.
struct TCamposGuiaGNRE {
  std::string UfFavorecida;
  int Receita = 0;
  TIdentificacaoGNRE Emitente;
  int TipoDocOrigem = 10;
  std::string DocOrigem;
  // The guide's identifier in the lot, the invoice number: it names the
  // files the component keeps of the guide.
  std::string IdentificadorGuia;
  int Produto = 20;
  Currency Valor;
  TDateTime Vencimento = 0, Pagamento = 0;
  std::string Convenio, RazaoSocialEmitente, InscricaoEstadualEmitente, EnderecoEmitente, MunicipioEmitente,
      UfEmitente, CepEmitente, TelefoneEmitente;
  TIdentificacaoGNRE Destinatario;
  std::string InscricaoEstadualDestinatario, RazaoSocialDestinatario, MunicipioDestinatario;
  int Periodo = 0;
  std::string Mes;  // two digits
  int Ano = 0;
  int Parcela = 0;
};
TCamposGuiaGNRE MontaCamposGuiaGNRE(const TEmitenteGNRE& Emitente, const TNotaGNRE& Nota,
                                    const TValoresGNRE& Valores);

// A receipt number that may name a file: digits only, 1 to 50 of them.
bool ReciboGNREValido(std::string_view Recibo);

// "GNRE-" + series (3) + "-" + invoice (9) + "-" + revenue code (6) + "-" +
// receipt + ".xml", the numbers zero-padded.
std::string NomeArquivoGNRE(int Serie, int CodigoNota, int Receita, std::string_view Recibo);
// Raiz/yyyy-mm of the reception/ + NomeArquivoGNRE.
std::string MontaCaminhoArquivoGNRE(std::string_view Raiz, TDateTime DataRecebimento, int Serie,
                                    int CodigoNota, int Receita, std::string_view Recibo);

inline constexpr int ResultadoLoteGNREGerado = 402;
inline constexpr int ConfigUFGNREConsultada = 450;

struct TRespostaLoteGNRE {
  TdfTipoAmbiente Ambiente = taHomologacao;
  std::string Versao;
  int Codigo = 0;
  std::string Descricao, Recibo;
  TDateTime Recebimento = 0;
};
// Environment, version, status, receipt and reception "dd/mm/yyyy - hh:nn:ss".
std::string MontaLogLoteGNRE(const TRespostaLoteGNRE& Resposta);

struct TRespostaConfigUFGNRE {
  TdfTipoAmbiente Ambiente = taHomologacao;
  std::string Versao;
  int Codigo = 0;
  std::string Descricao, UF, ExigeUfFavorecida, ExigeReceita;
};
// Environment, version, status, state and "SIM"/"NÃO" for each requirement.
std::string MontaLogConfigUFGNRE(const TRespostaConfigUFGNRE& Resposta);
