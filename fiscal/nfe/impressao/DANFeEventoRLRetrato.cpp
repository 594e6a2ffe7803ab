/*
 * Lays out the portrait event printout and fills it. The constructor builds the bands with empty,
 * named controls; the report's AntesDeImprimir hook later runs Leiaute, which shows or hides bands
 * by event type and places the watermark, and then Dados, which writes the values. Controls are
 * found again by name, so a name used while building must be the same when filling. The event type
 * is switched on in both steps, and a new type needs a case in each.
 */
#include "fiscal/nfe/impressao/DANFeEventoRLRetrato.h"

#include <filesystem>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/Formatacao.h"
#include "fiscal/impressao/DFeReportFortes.h"
#include "fiscal/nfe/EventoNFe.h"
#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/impressao/AparenciaDANFeRL.h"
#include "platform/report/Unidades.h"

namespace {

using Rel::TAlinhamento;
using Rel::TTipoBanda;

// Field rows end at this width: the first event row is 80 + 320 + 200 + 140 = 740. The last field
// of a row usually takes the remainder, so changing an earlier width means shifting the fields
// after it.
constexpr double LarguraEvento = 740;
constexpr double AlturaCampoEvento = 34;
constexpr double AlturaTitulo = 22;

// Calling substr with a start beyond the end throws std::out_of_range; this answers an empty piece
// instead, so a short or missing key prints blanks rather than stopping the printout.
std::string Trecho(const std::string& Texto, size_t Inicio, size_t Tamanho) {
  return Inicio < Texto.size() ? Texto.substr(Inicio, Tamanho) : std::string();
}

}  // namespace

// Has the signature of TClasseEventoRL, so it can be handed to the printing and PDF operations of
// the base class as the layout to create.
std::unique_ptr<TfrlDANFeEventoRL> TfrlDANFeEventoRLRetrato::Cria(TAparenciaDANFeRL& Componente,
                                                                  const TEventoImpresso& Evento) {
  return std::make_unique<TfrlDANFeEventoRLRetrato>(Componente, Evento);
}

TfrlDANFeEventoRLRetrato::TfrlDANFeEventoRLRetrato(TAparenciaDANFeRL& Componente,
                                                   const TEventoImpresso& Evento)
    : TfrlDANFeEventoRL(Componente, Evento) {
  RLEvento.Titulo = "Danfe Retrato ";
  RLEvento.Margens = {7, 7, 7, 7};
  // The order of these calls matters beyond appearance: Leiaute adds up the bands that precede a
  // reference band to place the watermark.
  MontaCabecalho();
  MontaNFe();
  MontaEvento();
  MontaParte("rlbEmitente", "EMITENTE", "rllEmit");
  MontaParte("rlbDestinatario", "DESTINATÁRIO / REMETENTE", "rllDest");
  MontaTextos();
  Rel::TBanda& Rodape = RLEvento.AdicionaBanda(TTipoBanda::RodapePagina, "rlbUsuario", 16);
  PoeRotulo(Rodape, "rllUsuario", {}, 0, 2, 500, 12, 8, false, TAlinhamento::Esquerda, TagRotulo);
  PoeRotulo(Rodape, "rllSistema", {}, 500, 2, LarguraEvento - 500, 12, 8, false, TAlinhamento::Direita,
            TagRotulo);
  // The hook captures this, so the form must stay alive and at the same address until the report
  // has run.
  RLEvento.AntesDeImprimir = [this](Rel::TRelatorio&) { RLEventoBeforePrint(); };
}

namespace {

// A box with its caption on top and the data label below it.
void CampoEvento(Rel::TBanda& B, const std::string& Titulo, const std::string& Nome, double X, double Y,
                 double L) {
  PoeCaixa(B, X, Y, L, AlturaCampoEvento);
  PoeRotulo(B, {}, Titulo, X + 3, Y + 2, L - 6, 12, 8, false, TAlinhamento::Esquerda,
            TfrlDANFeEventoRLRetrato::TagRotulo);
  // The data label starts empty and is known only by Nome, through which Dados fills it.
  PoeRotulo(B, Nome, {}, X + 3, Y + 14, L - 6, 18, 12, true, TAlinhamento::Esquerda,
            TfrlDANFeEventoRLRetrato::TagDado);
}

Rel::TRotulo& Titulo(Rel::TBanda& B, const std::string& Nome, const std::string& Texto) {
  return PoeRotulo(B, Nome, Texto, 0, 2, LarguraEvento, 18, 13, true, TAlinhamento::Esquerda,
                   TfrlDANFeEventoRLRetrato::TagTitulo);
}

}  // namespace

void TfrlDANFeEventoRLRetrato::MontaCabecalho() {
  Rel::TBanda& B = RLEvento.AdicionaBanda(TTipoBanda::CabecalhoPagina, "rlbCabecalho", 72);
  // The watermark lies behind every band, placed on the page by Leiaute.
  auto& Marca = B.Adiciona<Rel::TImagem>("rliMarcaDagua1", 0, 0, 400, 400);
  Marca.Centralizada = true;
  Marca.Escalonada = true;
  auto& Logo = B.Adiciona<Rel::TImagem>("rliLogo", 0, 0, 80, 66);
  Logo.Centralizada = true;
  Logo.Escalonada = true;
  // Position and width here are those for a page without a logo; Dados moves the three header
  // texts aside when one loads.
  PoeRotulo(B, "rllTitulo", "NOME DO EVENTO", 8, 2, 730, 28, 16, true, TAlinhamento::Centro,
            TagTitulo);
  PoeRotulo(B, "rllAviso", "Não possui valor fiscal. Simples representação do evento indicado abaixo.",
            8, 34, 730, 14, 9, false, TAlinhamento::Centro, TagRotulo);
  PoeRotulo(B, "rllConsulte", "CONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA.", 8, 50, 730,
            14, 9, false, TAlinhamento::Centro, TagRotulo);
}

void TfrlDANFeEventoRLRetrato::MontaNFe() {
  // Title, two field rows and a gap of 6: 22 + 2 * 34 + 6 = 96.
  Rel::TBanda& B = RLEvento.AdicionaBanda(TTipoBanda::Titulo, "rlbNFe", AlturaTitulo + 2 * AlturaCampoEvento + 6);
  Titulo(B, {}, "NOTA FISCAL ELETRÔNICA");
  const double Y = AlturaTitulo;
  CampoEvento(B, "MODELO", "rllModeloNF", 0, Y, 60);
  CampoEvento(B, "SÉRIE", "rllSerieNF", 60, Y, 60);
  CampoEvento(B, "NÚMERO", "rllNumNF", 120, Y, 120);
  CampoEvento(B, "MÊS / ANO DA EMISSÃO", "rllMesAnoEmissaoNF", 240, Y, 140);
  // Starts 10 units after the last field, which ends at 240 + 140 = 380, and takes the rest of the
  // row.
  B.Adiciona<Rel::TCodigoBarras>("rlbCodigoBarras", 390, Y + 2, LarguraEvento - 390, AlturaCampoEvento - 4);
  CampoEvento(B, "CHAVE DE ACESSO", "rllChaveNFe", 0, Y + AlturaCampoEvento, LarguraEvento);
}

void TfrlDANFeEventoRLRetrato::MontaEvento() {
  // Three field rows here: 22 + 3 * 34 + 6 = 130, the same height as the issuer and recipient
  // bands.
  Rel::TBanda& B = RLEvento.AdicionaBanda(TTipoBanda::Titulo, "rlbEvento", AlturaTitulo + 3 * AlturaCampoEvento + 6);
  Titulo(B, "rllNomeEvento", "NOME DO EVENTO");
  double Y = AlturaTitulo;
  CampoEvento(B, "ORGAO", "rllOrgao", 0, Y, 80);
  CampoEvento(B, "AMBIENTE", "rllAmbiente", 80, Y, 320);
  CampoEvento(B, "DATA / HORA DO EVENTO", "rllDataHoraEvento", 400, Y, 200);
  CampoEvento(B, "EVENTO", "rllEvento", 600, Y, LarguraEvento - 600);
  Y += AlturaCampoEvento;
  CampoEvento(B, "DESCRIÇÃO DO EVENTO", "rllDescrEvento", 0, Y, 400);
  CampoEvento(B, "SEQUÊNCIA DO EVENTO", "rllSeqEvento", 400, Y, 170);
  CampoEvento(B, "VERSÃO DO EVENTO", "rllVersaoEvento", 570, Y, LarguraEvento - 570);
  Y += AlturaCampoEvento;
  CampoEvento(B, "STATUS", "rllStatusEvento", 0, Y, 400);
  CampoEvento(B, "PROTOCOLO", "rllProtocoloEvento", 400, Y, 170);
  CampoEvento(B, "DATA / HORA DO REGISTRO", "rllDataHoraRegistro", 570, Y, LarguraEvento - 570);
}

// Builds the issuer and the recipient alike. Prefixo keeps their control names apart, as in
// "rllEmit" + "Nome" = "rllEmitNome", and PreencheParte must be given the same prefix.
void TfrlDANFeEventoRLRetrato::MontaParte(const std::string& Banda, const std::string& Texto,
                                          const std::string& Prefixo) {
  Rel::TBanda& B = RLEvento.AdicionaBanda(TTipoBanda::Titulo, Banda, AlturaTitulo + 3 * AlturaCampoEvento + 6);
  Titulo(B, {}, Texto);
  double Y = AlturaTitulo;
  CampoEvento(B, "NOME / RAZÃO SOCIAL", Prefixo + "Nome", 0, Y, 540);
  CampoEvento(B, "CNPJ / CPF", Prefixo + "CNPJ", 540, Y, LarguraEvento - 540);
  Y += AlturaCampoEvento;
  CampoEvento(B, "ENDEREÇO", Prefixo + "Endereco", 0, Y, 440);
  CampoEvento(B, "BAIRRO / DISTRITO", Prefixo + "Bairro", 440, Y, 180);
  CampoEvento(B, "CEP", Prefixo + "CEP", 620, Y, LarguraEvento - 620);
  Y += AlturaCampoEvento;
  CampoEvento(B, "MUNICÍPIO", Prefixo + "Cidade", 0, Y, 300);
  CampoEvento(B, "FONE / FAX", Prefixo + "Fone", 300, Y, 180);
  CampoEvento(B, "UF", Prefixo + "UF", 480, Y, 60);
  CampoEvento(B, "INSCRIÇÃO ESTADUAL", Prefixo + "IE", 540, Y, LarguraEvento - 540);
}

void TfrlDANFeEventoRLRetrato::MontaTextos() {
  Rel::TBanda& Just = RLEvento.AdicionaBanda(TTipoBanda::Titulo, "rlbJustificativa", 72);
  Titulo(Just, {}, "JUSTIFICATIVA");
  PoeCaixa(Just, 0, AlturaTitulo, LarguraEvento, 46);
  PoeMemo(Just, "rlmJustificativa", 4, AlturaTitulo + 3, LarguraEvento - 8, 40, 10).Tag = TagRotulo;

  // This band serves two event types: the conditions of use of a correction letter, and the
  // summary of an EPEC, for which Dados changes the heading.
  Rel::TBanda& Cond = RLEvento.AdicionaBanda(TTipoBanda::Titulo, "rlbCondUso", 116);
  Titulo(Cond, "RLLabel21", "CONDIÇÕES DE USO");
  PoeCaixa(Cond, 0, AlturaTitulo, LarguraEvento, 68);
  PoeMemo(Cond, "rlmCondUso", 4, AlturaTitulo + 3, LarguraEvento - 8, 62, 10).Tag = TagRotulo;
  // The heading sits at the foot of the conditions band while the corrected text is in the band
  // that follows, so Leiaute has to hide the two separately.
  auto& Correcao = PoeRotulo(Cond, "RLLabel6", "CORREÇÃO", 0, 94, LarguraEvento, 18, 13, true,
                             TAlinhamento::Esquerda, TagTitulo);
  Correcao.AncoraBase = true;

  Rel::TBanda& Texto = RLEvento.AdicionaBanda(TTipoBanda::Sumario, "rlbCorrecao", 48);
  // The corrected text starts on a new page.
  Texto.Quebra = Rel::TQuebraPagina::Antes;
  PoeCaixa(Texto, 0, 0, LarguraEvento, 46);
  PoeMemo(Texto, "rlmCorrecao", 4, 3, LarguraEvento - 8, 40, 10).Tag = TagRotulo;
}

void TfrlDANFeEventoRLRetrato::RLEventoBeforePrint() {
  // Leiaute goes first, so the watermark is placed from the band heights as they are before Dados
  // writes the texts.
  Leiaute();
  Dados();
}

void TfrlDANFeEventoRLRetrato::Leiaute() {
  TDFeReportFortes::ConfiguraMargens(RLEvento, ComponenteDANFE);
  AplicaFonte(TagDado);
  // Issuer and recipient come only from the note; Dados skips filling them under the same
  // condition.
  Banda("rlbEmitente").Visivel = NFeImpressa != nullptr;
  Banda("rlbDestinatario").Visivel = NFeImpressa != nullptr;

  // The watermark is centred on the stretch from the top of the header band to the bottom of this
  // reference band. Event types without a case leave it null, and the picture then keeps its
  // vertical place.
  Rel::TBanda* Referencia = nullptr;
  switch (EventoImpresso.infEvento.tpEvento) {
    case evCCe:
      Banda("rlbJustificativa").Visivel = false;
      Banda("rlbCondUso").Visivel = true;
      Rotulo("RLLabel6").Visivel = true;
      Banda("rlbCorrecao").Visivel = true;
      Referencia = &Banda("rlbCorrecao");
      break;
    case evCancelamento:
    case evManifDestConfirmacao:
    case evManifDestCiencia:
    case evManifDestDesconhecimento:
    case evManifDestOperNaoRealizada:
      Banda("rlbJustificativa").Visivel = true;
      Banda("rlbCondUso").Visivel = false;
      Banda("rlbCorrecao").Visivel = false;
      Referencia = &Banda("rlbDestinatario");
      break;
    case evEPECNFe:
      Banda("rlbJustificativa").Visivel = false;
      Banda("rlbCondUso").Visivel = true;
      // An EPEC uses the conditions band but has no correction, so the heading at its foot goes
      // too.
      Rotulo("RLLabel6").Visivel = false;
      Banda("rlbCorrecao").Visivel = false;
      Referencia = &Banda("rlbCorrecao");
      break;
    default: break;
  }

  auto& Marca = Controle<Rel::TImagem>("rliMarcaDagua1");
  if (Referencia) {
    // The reference band's top: the bands printed above it as they stand.
    double Topo = 0;
    for (const auto& E : RLEvento.Elementos()) {
      if (!E.Banda || E.Banda.get() == Referencia) break;
      // Hidden bands take no room on the page and are left out of the sum.
      if (E.Banda->Visivel) Topo += E.Banda->Altura;
    }
    // For a correction letter with its note, at the built heights, the bands above add up to 72 +
    // 96 + 130 + 130 + 130 + 116 = 674. With the 48 of the correction band that is 722, half is
    // 361, and less half of the picture's 400 the top is 161.
    Marca.Topo = static_cast<int>(Topo + Referencia->Altura) / 2 - static_cast<int>(Marca.Altura) / 2;
  }
  const double LarguraRelatorio = Rel::UnidadesDeMm(RLEvento.Papel.Largura);
  // The page is centred in full width, then the left margin is taken off because the picture's
  // position counts from inside the margin.
  Marca.Esquerda = static_cast<int>(LarguraRelatorio) / 2 - static_cast<int>(Marca.Largura) / 2 -
                   Rel::UnidadesDeMm(RLEvento.Margens.Esquerda);
}

// Each name must match a field built by MontaParte under the same prefix.
void TfrlDANFeEventoRLRetrato::PreencheParte(const std::string& Prefixo, const TTextosParte& Parte) {
  Rotulo(Prefixo + "Nome").Texto = Parte.Nome;
  Rotulo(Prefixo + "CNPJ").Texto = Parte.CNPJCPF;
  Rotulo(Prefixo + "Endereco").Texto = Parte.Endereco;
  Rotulo(Prefixo + "Bairro").Texto = Parte.Bairro;
  Rotulo(Prefixo + "CEP").Texto = Parte.CEP;
  Rotulo(Prefixo + "Cidade").Texto = Parte.Municipio;
  Rotulo(Prefixo + "Fone").Texto = Parte.Fone;
  Rotulo(Prefixo + "UF").Texto = Parte.UF;
  Rotulo(Prefixo + "IE").Texto = Parte.IE;
}

void TfrlDANFeEventoRLRetrato::Dados() {
  const bool ComLogo = TDFeReportFortes::CarregaLogo(Controle<Rel::TImagem>("rliLogo"),
                                                     ComponenteDANFE.Logo);
  for (const char* Nome : {"rllTitulo", "rllAviso", "rllConsulte"}) {
    // With a logo the texts start 8 units after its 80 and lose 80 in width, so the right edge
    // stays at 738 either way. Both cases are assigned, so a second run with another logo setting
    // starts clean.
    Rotulo(Nome).Esquerda = ComLogo ? 88 : 8;
    Rotulo(Nome).Largura = ComLogo ? 650 : 730;
  }
  // The overload taking an error_code does not throw for a path that cannot be examined; the page
  // is then printed without a watermark.
  std::error_code Erro;
  if (std::filesystem::is_regular_file(ComponenteDANFE.MarcadAgua, Erro))
    Controle<Rel::TImagem>("rliMarcaDagua1").CarregaArquivo(ComponenteDANFE.MarcadAgua);

  const TInfEvento& Inf = EventoImpresso.infEvento;
  // Model, series, number and issue month are cut from the access key rather than read from the
  // note, so they print even when no note was given. Positions count from 0 over the bare digits.
  const std::string Chave = SomenteDigitos(Inf.chNFe);
  Rotulo("rllModeloNF").Texto = Trecho(Chave, 20, 2);
  Rotulo("rllSerieNF").Texto = Trecho(Chave, 22, 3);
  // With 55001000001234 from position 20 on, the model is 55, the series 001 and the number
  // 000.001.234.
  Rotulo("rllNumNF").Texto = Trecho(Chave, 25, 3) + "." + Trecho(Chave, 28, 3) + "." + Trecho(Chave, 31, 3);
  // The key holds the year before the month: 2406 from position 2 on prints as 06/24.
  Rotulo("rllMesAnoEmissaoNF").Texto = Trecho(Chave, 4, 2) + "/" + Trecho(Chave, 2, 2);
  Rotulo("rllChaveNFe").Texto = FormataChaveAcessoEspacada(Chave);
  // The barcode takes the bare digits, without the spacing of the printed key.
  Controle<Rel::TCodigoBarras>("rlbCodigoBarras").Texto = Chave;

  Rotulo("rllOrgao").Texto = std::to_string(Inf.PegaCOrgao());
  Rotulo("rllAmbiente").Texto =
      Inf.tpAmb == taProducao ? "PRODUÇÃO" : "HOMOLOGAÇÃO - SEM VALOR FISCAL";
  Rotulo("rllDataHoraEvento").Texto = FormataDataHora(Inf.dhEvento);
  Rotulo("rllEvento").Texto = Inf.CodigoTipoEvento();
  Rotulo("rllDescrEvento").Texto = Inf.DescreveTipoEventoNFe();
  Rotulo("rllSeqEvento").Texto = std::to_string(Inf.nSeqEvento);
  Rotulo("rllVersaoEvento").Texto = Inf.versaoEvento;

  const TRetInfEvento& Ret = EventoImpresso.RetInfEvento;
  Rotulo("rllStatusEvento").Texto = std::to_string(Ret.cStat) + " - " + Ret.xMotivo;
  Rotulo("rllProtocoloEvento").Texto = Ret.nProt;
  Rotulo("rllDataHoraRegistro").Texto = FormataDataHora(Ret.dhRegEvento);

  if (NFeImpressa) {
    const TEmit& Emit = NFeImpressa->emit;
    PreencheParte("rllEmit", TextosParte(Emit.xNome, Emit.CNPJCPF, Emit.enderEmit, Emit.IE));
    const TDest& Dest = NFeImpressa->dest;
    PreencheParte("rllDest", TextosParte(Dest.xNome, Dest.CNPJCPF, Dest.enderDest, Dest.IE));
  }

  const TDetEvento& Det = Inf.detEvento;
  // From here on this local hides the helper function Titulo.
  auto& Titulo = Rotulo("rllTitulo");
  switch (Inf.tpEvento) {
    case evCCe: {
      Titulo.Texto = "CARTA DE CORREÇÃO ELETRÔNICA";
      Rotulo("RLLabel21").Texto = "CONDIÇÕES DE USO";
      std::string Condicoes = Det.xCondUso;
      // The conditions arrive as one running text. Items are broken at each semicolon, and the
      // second replacement puts the first Roman numeral on its own line: "que: I - a; II - b"
      // becomes "que:", "I - a" and " II - b".
      TrocaTodos(Condicoes, ";", "\r\n");
      TrocaTodos(Condicoes, ": I", ":\r\nI");
      Rotulo("rlmCondUso").Texto = Condicoes;
      std::string Correcao = Det.xCorrecao;
      TrocaTodos(Correcao, ";", "\r\n");
      Rotulo("rlmCorrecao").Texto = Correcao;
      break;
    }
    case evCancelamento:
      Titulo.Texto = "CANCELAMENTO DE NF-E";
      Rotulo("rlmJustificativa").Texto = Det.xJust;
      break;
    // These three manifestations set the title alone; of the four, only the operation not carried
    // out brings a justification.
    case evManifDestConfirmacao: Titulo.Texto = "CONFIRMAÇÃO DA OPERAÇÃO"; break;
    case evManifDestCiencia: Titulo.Texto = "CIÊNCIA DA EMISSÃO/OPERAÇÃO"; break;
    case evManifDestDesconhecimento: Titulo.Texto = "DESCONHECIMENTO DA OPERAÇÃO"; break;
    case evManifDestOperNaoRealizada:
      Titulo.Texto = "OPERAÇÃO NÃO REALIZADA";
      Rotulo("rlmJustificativa").Texto = Det.xJust;
      break;
    case evEPECNFe: {
      Titulo.Texto = "EVENTO PRÉVIO DE EMISSÃO EM CONTINGÊNCIA - EPEC";
      Rotulo("RLLabel21").Texto = "DESCRIÇÃO";
      const std::string Mascara = "#,###,###,###,##0.00";
      // The conditions memo is reused for the summary. Labels are padded to 16 characters so that
      // the colons line up in a fixed-pitch font.
      Rotulo("rlmCondUso").Texto = "Destinatário    : " + Det.dest.CNPJCPF + "\r\n" +
                                   "Valor da Nota   : " + FormataComMascara(Real(Det.vNF), Mascara) +
                                   "\r\n" + "Valor do ICMS   : " +
                                   FormataComMascara(Real(Det.vICMS), Mascara) + "\r\n" +
                                   "Valor do ICMS ST: " + FormataComMascara(Real(Det.vST), Mascara);
      break;
    }
    case evCancelamentoPorSubstituicao:
      Titulo.Texto = "CANCELAMENTO DE NF-E POR SUBSTITUIÇÃO";
      // The key of the substitute note goes on its own line under the justification.
      Rotulo("rlmJustificativa").Texto = Det.xJust + "\r\n" + Det.chNFeRef;
      break;
    default: break;
  }
  // Copied after the switch so the event section repeats the page title. A type without a case
  // keeps the text given in MontaCabecalho, "NOME DO EVENTO", in both places.
  Rotulo("rllNomeEvento").Texto = Titulo.Texto;

  MostraSistemaEUsuario();
}
