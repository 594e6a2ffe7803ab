#pragma once
// The Bradesco family: Bradesco itself, QI SCD (bank 329 on Bradesco's
// layout, its own payment place and motive texts) and Athena (Bradesco with
// its own CNAB 400 header and detail). Nosso número of 11 digits with a
// modulo-11 digit (weights 2 to 7) that may be "P".
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "boleto/BancoClass.h"

extern const LayoutBanco LayoutBradesco;
extern const LayoutBanco LayoutQITechSCD;
extern const LayoutBanco LayoutAthenaBradesco;

// Bradesco's free field: agency (4), carteira (2), the eleven characters the
// layout puts there (the nosso número on Bradesco's own), account (its last
// 7, zero-filled) and "0".
std::string CampoLivreBradesco(TVEZuBancoClass& Banco, const TVEZuTitulo& Titulo,
                               const std::string& Onze);
// The same with the two characters given for the carteira.
std::string CampoLivreBradesco(TVEZuBancoClass& Banco, const TVEZuTitulo& Titulo,
                               const std::string& Carteira, const std::string& Onze);

// Bradesco's remittance commands: the code of a kind under a layout ("01"
// for a kind without one) and the kind of a code, the same in both layouts.
const TCodigoCnab<2>& CampoComandoBradesco(TVEZuLayoutRemessa Layout, TVEZuTipoOcorrencia Tipo);
std::string_view CodigoComandoBradesco(TVEZuLayoutRemessa Layout, TVEZuTipoOcorrencia Tipo);
TVEZuTipoOcorrencia ComandoBradescoParaOcorrencia(int Codigo);

// Bradesco's CNAB 240 segment P after its first positions, Inicio, with the
// bank's codes and the beneficiary's account; Money Plus writes the same.
std::string SegmentoPBradesco(TVEZuBancoClass& Banco, const TVEZuCedente& C,
                              const TVEZuTitulo& Titulo, std::span<const TCampoCnab> Inicio);

class TVEZuBancoBradesco : public TVEZuBancoClass {
public:
  using TVEZuBancoClass::TVEZuBancoClass;

  // Sealed with the two below, so that the CNAB 400 records, which write the
  // number and its digit straight from the title, write what they give.
  std::string PegaDigitoNossoNumero() final;
  // Over the carteira followed by the nosso número.
  std::string CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) final;
  // A number that the title already carries is kept even when the bank issues.
  TNossoNumeroRemessa PegaNossoNumeroRemessa(const TVEZuTitulo& Titulo) final;
  // Sealed: the detail asks for it only with two lines or more.
  std::string MontaRegistroMensagem400(const TVEZuTitulo& Titulo, int Sequencia) final;
  // The base's, sealed: the type-1 record writes it in place.
  std::string MontaInstrucoes400(const TVEZuTitulo& Titulo) final;
  std::string PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) override;  // 09/00000000001-1
  // The base's, sealed: the type-1 record writes their views.
  std::string PegaCodigoEspecieDoc(const TVEZuTitulo& Titulo) final;
  std::string PegaTipoInscricaoSacado(const TVEZuTitulo& Titulo) final;
  std::string PegaCodigoEmissaoBoleto(const TVEZuTitulo& Titulo) final;
  // The type-1 record, then the type-2 (message lines 2 to 5) and type-7
  // (guarantor) records when the title has them.
  void MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                              TVEZuRemessa Remessa) override;
  // Segments P, Q and, with a second or third discount or a fine, R.
  std::string MontaDetalheRemessa240(const TVEZuTitulo& Titulo) override;
  // The PIX code of the title from the location and transaction id of the line.
  void LeRegistroTipo4Retorno400(TVEZuTitulo& Titulo, const std::string& Linha) override;

  std::string DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) override;
  TVEZuTipoOcorrencia ConverteCodigoParaOcorrencia(int Codigo) override;
  std::string ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) override;
  std::string DescreveMotivoRejeicaoTexto(TVEZuTipoOcorrencia Tipo,
                                          const std::string& CodigoMotivo) override;
  TVEZuTipoOcorrencia ConverteCodigoParaOcorrenciaRemessa(int Codigo) override;
  // Sealed: the type-1 record writes the code from the table.
  std::string ConverteOcorrenciaRemessaParaCodigo(TVEZuTipoOcorrencia Tipo) final;

  // The CNAB 400 type-1 record of a title, numbered after the lines of
  // Remessa; 444 characters when the title has NF-e data.
  std::string MontaRegistroTipo1(const TVEZuTitulo& Titulo,
                                 TVEZuRemessa Remessa);
  void EscreveRegistroTipo1(const TVEZuTitulo& Titulo, TVEZuRemessa Remessa,
                            TVEZuRegistroCnab& Registro);
  static constexpr size_t TamanhoRegistroTipo1 = 444;
  // The fine as a percent of the document's value, also when it is an amount.
  Currency PegaPercentualMulta(const TVEZuTitulo& Titulo);  // two decimals

private:
  // PegaNossoNumeroRemessa gives the title's number and its digit, not zeros and "0".
  bool NossoNumeroComDigito(const TVEZuTitulo& Titulo) const;
  // CalculaDigitoNossoNumero's digit, one character.
  char DigitoNossoNumero(const TVEZuTitulo& Titulo);
  // PegaNossoNumeroRemessa's number in 11 positions and its digit in 1.
  void EscreveNossoNumeroRemessa(const TVEZuTitulo& Titulo, TVEZuRegistroCnab& Registro);
  // The same for a number the prepared digit does not weigh.
  void EscreveOutroNossoNumeroRemessa(const TVEZuTitulo& Titulo, TVEZuRegistroCnab& Registro);

  // A text of up to seven bytes kept to be compared in a few word
  // operations: its length, and its bytes under a mask of that length. No
  // text is the same as a longer one, nor as none.
  struct TTextoCurto {
    size_t Tamanho = ~size_t{0};
    uint64_t Bytes = 0, Mascara = 0;
    void Guarda(const std::string& Texto);
    // Not 0 when Texto differs.
    uint64_t Diferenca(const std::string& Texto) const;
  };

  // The nosso número's digit prepared for the carteira and the layout's
  // weights it was made of.
  struct TDigitoDoInicio {
    TTextoCurto Carteira;
    int MultiplicadorInicial = 0, MultiplicadorFinal = 0, MultiplicadorAtual = 0;
    TVEZuCalcDigito::TInicio Inicio{};
  } FDigitoDoInicio;
  // The 11 digits at Nosso weighed after the carteira and copied to Copia.
  bool DigitoDoInicio(const std::string& Carteira, const char* Nosso, char* Copia);
  void PreparaDigitoDoInicio(const std::string& Carteira);

  // The carteira, agency, account and account digit of the type-1 record;
  // what they become is kept for the next title while they stay the same.
  void EscreveContaTipo1(const TVEZuTitulo& Titulo, TVEZuRegistroCnab& Registro);
  // The account block of the carteira and beneficiary it was made of.
  struct TContaTipo1 {
    uint64_t VersaoIdentificacao = 0;  // the beneficiary's it was made of
    TTextoCurto Carteira, ContaDigito;
    std::string Campos;  // their 16 positions in UTF-8
  } FContaTipo1;
  // FContaTipo1 made again of the title's carteira and the beneficiary.
  void PreparaContaTipo1(const TVEZuTitulo& Titulo);

  std::string MontaRegistroTipo7(const TVEZuTitulo& Titulo,
                                 TVEZuRemessa Remessa);
  // EscreveNossoNumeroRemessa's 12 positions as a field of the records after the type-1.
  std::string NossoNumeroRemessa(const TVEZuTitulo& Titulo);
  // Positions 1 to 17 of a CNAB 240 segment, which counts one more record.
  std::array<TCampoCnab, 7> InicioSegmento(const char* Segmento, const TVEZuTitulo& Titulo);
  std::string MontaSegmentoP(const TVEZuTitulo& Titulo);
  std::string MontaSegmentoQ(const TVEZuTitulo& Titulo);
  std::string MontaSegmentoR(const TVEZuTitulo& Titulo);
};

class TVEZuBancoQITechSCD : public TVEZuBancoBradesco {
public:
  using TVEZuBancoBradesco::TVEZuBancoBradesco;
  std::string PegaLocalPagamento() override;
  // Bradesco's texts with "QI Tech" for the bank's name.
  std::string DescreveMotivoRejeicaoTexto(TVEZuTipoOcorrencia Tipo,
                                          const std::string& CodigoMotivo) override;
};

class TVEZuBancoAthenaBradesco : public TVEZuBancoBradesco {
public:
  using TVEZuBancoBradesco::TVEZuBancoBradesco;
  // Bank "000", "ATHENABANCO", always today's date.
  void EscreveCabecalhoRemessa400(int NumeroRemessa, TVEZuRemessa Remessa) override;
  // One record of 444 characters per title: the type-1 record without the
  // beneficiary's account and with the NF-e key (or zeros) at the end.
  void MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                              TVEZuRemessa Remessa) override;
};
