#pragma once
// The CNAB 240 return reader that AILOS and Banco do Brasil through SICOOB
// share: one walk over the file, segment T opening a title and the segments
// after it completing it, with each layout's positions as data; and the
// amounts of segment U that most CNAB 240 readers take alike.
#include <span>
#include <string>
#include <vector>

#include "boleto/Titulo.h"

class TVEZuBancoClass;
class TComponenteBoleto;

// An amount of segment U, 15 digits in cents from Posicao.
struct TValorSegmentoU {
  Currency TVEZuTitulo::*Campo;
  size_t Posicao;
};

// The amounts of segment U as most CNAB 240 returns give them: interest,
// discount, rebate, IOF, paid, received, other expenses and other credits.
inline constexpr TValorSegmentoU ValoresSegmentoU240[] = {
    {&TVEZuTitulo::ValorMoraJuros, 18},
    {&TVEZuTitulo::ValorDesconto, 33},
    {&TVEZuTitulo::ValorAbatimento, 48},
    {&TVEZuTitulo::ValorIOF, 63},
    {&TVEZuTitulo::ValorPago, 78},
    {&TVEZuTitulo::ValorRecebido, 93},
    {&TVEZuTitulo::ValorOutrasDespesas, 108},
    {&TVEZuTitulo::ValorOutrosCreditos, 123},
};

// The amounts of a segment U into the title.
void LeValoresSegmentoU(const std::string& Linha, std::span<const TValorSegmentoU> Valores, TVEZuTitulo& Titulo);

struct TLeiauteRetorno240 {
  int CodigoBanco;            // positions 1-3 of the file header
  size_t PosicaoDataArquivo;  // ddmmyyyy in the file header
  size_t PosicaoNomeCedente;  // 30 characters in the file header
  // The beneficiary's CNPJ/CPF: 14 characters of the file header (line 0)
  // or of the lot header (line 1).
  size_t LinhaDocumento, PosicaoDocumento;
  // The beneficiary's kind: "1" (a person) at PosicaoTipoInscricao of the
  // line LinhaDocumento, TamanhoTipoInscricao characters read as a number.
  size_t PosicaoTipoInscricao, TamanhoTipoInscricao;
  // The kind is taken from every file, not only with LeCedenteRetorno.
  bool TipoInscricaoSempre;
  // With LeCedenteRetorno, the account, agency and convênio of the file
  // header are taken besides the name and document.
  bool TomaContaAgenciaConvenio;
  // Segment T: 0 puts the document number at 59, due date at 74, value at
  // 82, charges at 199 and motives at 214 with a one-character carteira at
  // 58; 1 puts each one position later and the carteira at 58-59.
  size_t DeslocamentoSegmentoT;
  std::span<const TValorSegmentoU> ValoresSegmentoU;
};

// Reads the file into the component's titles. TamanhoMaximoNossoNum is 20
// while titles are read and gets back its value afterwards, also when the
// reading fails. A file of another bank raises EVEZuException with the
// component's NomeArqRetorno and the layout's Nome.
void LeRetorno240Segmentos(TVEZuBancoClass& Banco, TComponenteBoleto& Boleto, const TLeiauteRetorno240& Leiaute,
                           const std::vector<std::string>& Linhas);
