#pragma once
// Small routines of every electronic fiscal document: states, the 44-digit
// access key, code checks, text for XML and XML date-times with the UTC
// offset of a state. The checks answer false instead of raising.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/DataHora.h"
// The digit and free-text routines, which the fiscal documents take from here.
#include "platform/base/Documentos.h"
#include "platform/base/LimiteTamanho.h"
#include "platform/base/TextoLivre.h"

// States by IBGE code. 90 and 91 (national bodies) are codes of "DF"; "EX"
// (abroad) is an abbreviation without a code. Letter case counts.
std::string ObtemSiglaDaUf(int Codigo);            // empty for an unknown code
int ObtemCodigoDaUf(std::string_view Sigla);       // 0 for "EX" and unknown ones
bool VerificaCodigoUf(int Codigo);
bool VerificaSiglaUf(std::string_view Sigla);

// The access key: state (2), year and month (4), issuer CNPJ or "000" + CPF
// (14; an alphanumeric CNPJ keeps its letters), model (2), series (3), number
// (9), emission type (1), numeric code (8) and check digit (1), which counts
// each character as its code minus 48 as the CNPJ's do. Model 59 reads from
// position 23 on otherwise. The routines read the key's characters
// (CaracteresDaChave); a part that is missing or not numeric reads as 0.
// The letters and digits of the text, upper-cased, from its first digit on:
// the key without separators or a prefix such as "NFe".
std::string CaracteresDaChave(std::string_view Chave);
// False unless the text holds 43 such characters, all digits but for letters
// among the issuer's first twelve places.
bool CalculaDigitoChaveAcesso(int& Digito, std::string_view Chave43);
// Digit, state, year and month, and the issuer's CNPJ or CPF.
bool ValidaChaveAcesso(std::string_view Chave);
bool ValidaAnoMesChave(std::string_view AnoMes);  // "YYMM", month 01 to 12
std::string ExtraiModeloDaChave(std::string_view Chave);
int ExtraiCodigoUfDaChave(std::string_view Chave);
// A CPF (11 digits) where the model, series and emission type say so,
// otherwise the 14-digit CNPJ.
std::string ExtraiCnpjCpfDaChave(std::string_view Chave);
int ExtraiSerieDaChave(std::string_view Chave);
int ExtraiNumeroDaChave(std::string_view Chave);
int ExtraiTipoEmissaoDaChave(std::string_view Chave);
int ExtraiCodigoNumericoDaChave(std::string_view Chave);
int ExtraiDigitoDaChave(std::string_view Chave);

// The Central Bank's country code: 1 for a code of the list, 0 for another
// code with a right check digit, -1 otherwise. Callers accept only 1.
int16_t ValidaCodigoPais(int Codigo);
// The IBGE municipality code (9999999 is abroad).
bool ValidaCodigoMunicipio(int Codigo);
bool VerificaInscricaoSuframa(std::string_view Inscricao);
// An item of the municipal service list written without separators ("1401").
bool VerificaItemListaServico(std::string_view Codigo);
// Referenced invoice models: 1 and, from layout 4.00 on, 2.
bool VerificaModeloNfReferenciada(int Modelo, double Versao);
bool VerificaCnpjValido(const std::string& Cnpj);
bool VerificaCpfValido(const std::string& Cpf);
bool VerificaIeValida(const std::string& Inscricao, const std::string& UF);

// A CDATA section unwrapped, or, in one pass, the predefined entities, the
// decimal character references and the "&#x..;" entities (bytes of
// Windows-1252) turned back; trimmed.
std::string DecodificaTextoXml(std::string_view Texto);
// The text between the first Inicio and the next Fim; empty without either.
std::string_view TextoEntre(std::string_view Texto, std::string_view Inicio, std::string_view Fim);
// "<Tag>" + the text between the first "<Tag>" and the next "</Tag>" of
// Texto + "</Tag>"; an empty element when Texto has none.
std::string ExtraiTagCompleta(std::string_view Tag, std::string_view Texto);
// The file's bytes as they are; nothing when it is not a file that reads.
// A file longer than Maximo raises EInOutError.
std::optional<std::string> LeArquivoSeExistir(const std::string& Caminho,
                                              size_t Maximo = TamanhoMaximoPadrao);
// The lines of a text: CR LF, LF or CR ends a line; a final break adds no
// empty line.
std::vector<std::string> DivideLinhas(std::string_view Texto);
// Lista holds items between "|": whether Tag begins with one of them.
bool VerificaTagNaLista(std::string_view Tag, std::string_view Lista);
// Character positions from 1; 0 when Trecho is not found from Inicio on.
size_t LocalizaAPartirDe(std::string_view Trecho, std::string_view Texto, size_t Inicio);

template <typename T>
T EscolheValorVariante(bool Condicao, T SeVerdade, T SeFalso) {
  return Condicao ? SeVerdade : SeFalso;
}

// XML date-times: 2024-05-31T14:05:09, then the offset where one is given.
std::string FormataDataHoraXml(TDateTime DataHora);
std::string FormataDataHoraComFuso(std::string_view Fuso, TDateTime DataHora);
std::string FormataDataHoraUtcPorUf(std::string_view Uf, TDateTime DataHora);
std::string FormataDataHoraUtcPorCodigoUf(int CodigoUf, TDateTime DataHora);
// The UTC offset a date-time was read with from XML. The value read is
// written back with it; any other value takes the offset of the settings or
// of the state, as a value the system makes.
struct TFusoLido {
  TDateTime DataHora = 0;
  std::string Fuso;  // as "-03:00"; empty when the text had none
};
// The value and the offset that ends its text ("2024-05-31T14:05:09-04:00").
TFusoLido LeFusoLido(std::string_view Texto, TDateTime DataHora);
std::string FormataDataHoraUtcPorCodigoUf(int CodigoUf, TDateTime DataHora,
                                          const TFusoLido& Lido);
// The date-time unchanged, with the state's offset in Fuso.
TDateTime ObtemDataHoraEFuso(std::string_view Uf, std::string& Fuso, TDateTime DataHora);
TDateTime AjustaDataHoraPorUf(std::string_view Uf, TDateTime DataHora);
TDateTime AjustaDataHoraPorCodigoUf(int CodigoUf, TDateTime DataHora);

// UTC offsets as "-03:00". ObtemFusoHorario answers by the process-wide
// TTimeZoneConf: the computer's offset, the states' rules or the fixed text.
std::string ObtemFusoHorario(std::string_view Uf, TDateTime DataHora);
std::string CalculaFusoHorarioPorUf(std::string_view Uf, TDateTime DataHora);
std::string ObtemFusoHorarioDoSistema();

// The former summer time: from the third Sunday of October (2018: the first
// Sunday of November) to the third Sunday of February, a week later when
// that is the Sunday of Carnival; no season from 2019 on. The end day counts
// at midnight only. 0 where a year has no start or end.
bool VerificaHorarioDeVerao(std::string_view Uf, TDateTime DataHora);
TDateTime CalculaInicioHorarioVerao(int Ano);
TDateTime CalculaFimHorarioVerao(int Ano);
TDateTime ObtemPrimeiroDomingo(int Ano, int Mes);
TDateTime ObtemTerceiroDomingo(int Ano, int Mes);
TDateTime CalculaDataCarnaval(int Ano);  // Carnival Tuesday
TDateTime CalculaDataPascoa(int Ano);

enum TTimeZoneModoDeteccao : uint8_t { tzSistema, tzPCN, tzManual };

class TTimeZoneConf {
public:
  TTimeZoneModoDeteccao ModoDeteccao() const { return FModoDeteccao; }
  const std::string& TimeZoneStr() const { return FTimeZoneStr; }

  // Only tzManual keeps a text; entering it without one takes the computer's offset.
  void AtribuiModoDeteccao(TTimeZoneModoDeteccao Valor);
  // In tzManual a blank value takes the computer's offset, any other must be
  // like "-03:00" (hours to 14, minutes to 59) or raises EVEZuException.
  void AtribuiTimeZoneStr(std::string_view Valor);
  void Copia(const TTimeZoneConf& Outro);

private:
  TTimeZoneModoDeteccao FModoDeteccao = tzSistema;
  std::string FTimeZoneStr;
};

// The one process-wide setting, made on first use.
TTimeZoneConf& ObtemConfFusoHorario();
