#pragma once
// A layout on Bradesco's slip (its row gives the modulo-11 nosso-número
// digit that may be "P", DigitoNossoNumeroComP): the nosso número printed
// after the carteira, Bradesco's return codes, and the CNAB 400 return as
// Bradesco's followers read it; and the fields that the records of
// Bradesco's followers write and read alike.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "boleto/BancoClass.h"
#include "boleto/RegistroCnab.h"

// The dates, document number and amounts of a Bradesco-style CNAB 400
// return detail: the occurrence's date at 111, the document number at 117
// trimmed, the due date at 147 unless its day is "00" or it is no date, the
// value at 153 and the amounts from 176 to 292 but the other expenses at 189.
void LeValoresRetornoEstiloBradesco400(const std::string& Linha, TVEZuTitulo& Titulo);
// The amounts (15 digits each) and the dates of occurrence (138) and credit
// (146) of a CNAB 240 return's segment U, as the Bradesco-style readers take
// them; a date of zeros leaves the title's.
void LeSegmentoUEstiloBradesco240(const std::string& Linha, TVEZuTitulo& Titulo);
// Positions 1 to 62 of a Bradesco-style CNAB 400 detail: the carteira, agency
// and account (3, 5 and 7 positions, as given), the account's digit and the
// title's own number.
std::array<TCampoCnab, 8> InicioDetalheEstiloBradesco400(std::string_view Carteira, std::string_view Agencia,
                                                         std::string_view Conta, const TVEZuCedente& Cedente,
                                                         const TVEZuTitulo& Titulo);
// Positions 66 to 70 of the detail: "2" and the fine as a percent of the
// value with two decimals, also when it is an amount, or "0" and zeros.
std::array<TCampoCnab, 2> MultaEstiloBradesco400(const TVEZuTitulo& Titulo);
// The two digits of the days from the due date to the protest date; "00"
// without a protest after the due date.
std::string DiasDeProtestoEstiloBradesco400(const TVEZuTitulo& Titulo);
// The instruction field of a Bradesco-style CNAB 400 detail: "06" and the
// protest's days after the due date, "9999" for command "31", or the
// title's two instructions.
std::string InstrucoesEstiloBradesco400(const TVEZuTitulo& Titulo, std::string_view Comando);

class TVEZuBancoEstiloBradesco : public TVEZuBancoClass {
public:
  using TVEZuBancoClass::TVEZuBancoClass;

  std::string PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) override;  // 06/00075896452-5

  std::string DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) override;
  TVEZuTipoOcorrencia ConverteCodigoParaOcorrencia(int Codigo) override;
  std::string ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) override;

protected:
  // Whose field the company code at 27-46 of the header is.
  enum TCodigoEmpresa {
    ceConvenio,       // the Convenio's digits; a header read leaves it
    ceCodigoCedente,  // the CodigoCedente, which a header read takes
  };
  // How the occurrence at 109 and the motives at 319-328 are read.
  enum TCodigosRetorno {
    // Texts: a motive is described by DescreveMotivoRejeicaoTexto.
    crTextos,
    // Numbers, a code that is none refused with EConvertError: a motive is
    // written with two digits and described by DescreveMotivoRejeicao.
    crNumeros,
  };
  // The CNAB 400 return: the agency of the first detail is the
  // TamanhoAgencia positions before the account at 30.
  void LeRetornoEstiloBradesco400(const std::vector<std::string>& Linhas, TCodigoEmpresa Empresa,
                                  TCodigosRetorno Codigos);
};
