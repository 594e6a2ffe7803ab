// The REDF files of the current company's paper invoices issued between two
// dates, of one series and number range or of every series: the inclusion
// file and, when some invoice is cancelled, the cancellation file, both
// named only when complete.
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/exportacoes/ExportacoesTela.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/exportacoes/CamposFixos.h"
#include "regras/exportacoes/GravacaoArquivos.h"
#include "regras/exportacoes/RegistrosREDF.h"

namespace {

namespace CT = CamposTela;

DefinicaoCampo NumeroREDF(const char* Campo, const char* Caption, const char* Nome, bool MesmaLinha) {
  DefinicaoCampo C = CT::Lookup(Campo, Caption, "NotasNFePeriodo", false, MesmaLinha);
  C.Nome = Nome;
  C.ParametrosLookup = {{.Parametro = "FK_SERIENOTA", .Campo = "FK_SerieNota"},
                        {.Parametro = "dInicial", .Campo = "DataInicial"},
                        {.Parametro = "dFinal", .Campo = "DataFinal"}};
  return C;
}

// The numbers enabled and required with a series; without one disabled and cleared.
void SerieEscolhidaREDF(TTelaGenerica& Tela) {
  TClientDataSet& P = Tela.DataSet();
  const bool ComSerie = P.FieldByName("FK_SerieNota").AsInteger() != 0;
  for (const char* Campo : {"NotaInicial", "NotaFinal"}) {
    auto& Caixa = dynamic_cast<TKvDbLookupComboBox&>(*Tela.ControleDoCampo(Campo));
    if (!ComSerie && !P.FieldByName(Campo).IsNull()) P.FieldByName(Campo).Clear();
    Caixa.SetEnabled(ComSerie);
    Caixa.Kovra()->SetObrigatorio(ComSerie);
  }
}

void RegistroSessentaREDF(TTelaGenerica& Tela) {
  Tela.ControleDoCampo("Mensagens")->SetEnabled(Tela.DataSet().FieldByName("Registro60").AsString() == "S");
}

void PadroesREDF(TTelaGenerica& Tela) {
  TClientDataSet& P = Tela.DataSet();
  P.FieldByName("DataInicial").SetAsDateTime(Date());
  P.FieldByName("DataFinal").SetAsDateTime(Date());
  P.FieldByName("Diretorio").SetAsString(PastaMeusDocumentos());
  SerieEscolhidaREDF(Tela);
  RegistroSessentaREDF(Tela);
}

// The invoice number of the lookup's key; Vazio when none.
int NumeroEscolhidoREDF(TTelaGenerica& Tela, const char* Campo, int Vazio) {
  const TField& F = Tela.DataSet().FieldByName(Campo);
  if (F.IsNull() || F.AsInteger() == 0) return Vazio;
  const TValor Numero = ValorCampoPorPk("NOTAFISCALSAIDA", "CODIGONOTA", F.AsInteger());
  return Numero.EhNulo() || Numero.ComoInteiro() == 0 ? Vazio : static_cast<int>(Numero.ComoInteiro());
}

TNotaREDF NotaREDF(TClientDataSet& N, TClientDataSet& I, TClientDataSet& P, TClientDataSet& C) {
  auto T = [&](const char* Campo) { return N.FieldByName(Campo).AsString(); };
  auto V = [&](const char* Campo) { return N.FieldByName(Campo).AsBCD(); };
  TNotaREDF R;
  R.DescricaoNaturezas = T("DescricaoNaturezas");
  R.Serie = T("SerieNotaFiscal");
  R.Numero = N.FieldByName("CodigoNota").AsInteger();
  R.Emissao = N.FieldByName("DataEmissao").AsDateTime();
  R.Saida = N.FieldByName("DataSaida").AsDateTime();
  R.HoraSaida = N.FieldByName("HoraSaida").AsDateTime();
  R.EntradaSaida = Utf8::Apara(T("EntradaSaida"));
  R.Cnpj = Utf8::Apara(T("CNPJ"));
  R.Cpf = T("CPF");
  R.Nome = T("NomeCliente");
  R.Endereco = T("Endereco");
  R.NumeroEndereco = T("Numero");
  R.Complemento = T("Complemento");
  R.Bairro = T("Bairro");
  R.Cidade = T("Cidade");
  R.Uf = T("UF");
  R.Cep = T("Cep");
  R.InscEstadual = T("InscEstadual");
  R.Pais = N.FieldByName("FK_Paises").AsInteger();
  R.NomePais = T("NomePais");
  R.Status = Utf8::Apara(T("StatusNota"));
  R.MotivoCancelamento = T("MotivoCancelamento");
  R.BaseIcms = V("BaseIcms");
  R.TotalIcms = V("TotalIcms");
  R.BaseIcmsSt = V("BaseIcmsSubstTrib");
  R.ValorIcmsSt = V("ValorIcmsSubstTrib");
  R.TotalMercadorias = V("TotalMercadorias");
  R.ValorServico = V("ValorServico");
  R.Frete = V("ValorFrete");
  R.Seguro = V("ValorSeguro");
  R.Desconto = V("ValorTotalDesconto");
  R.TotalIpi = V("TotalIpi");
  R.Despesas = V("ValorDespAcessoria");
  R.TotalNota = V("TotalNotaSaida");
  R.PercentualIss = V("PercentualISS");
  R.ValorIss = V("ValorISS");
  R.TipoFrete = N.FieldByName("FK_TipoFrete").AsInteger();
  R.CnpjTransportadora = Utf8::Apara(T("CNPJTransportadora"));
  R.CpfTransportadora = T("CPFTransportadora");
  R.NomeTransportadora = T("NomeTransportadora");
  R.IETransportadora = T("IETransportadora");
  R.EnderecoTransportadora = T("EnderecoTransportadora");
  R.NumeroTransportadora = T("NumeroTransportadora");
  R.ComplementoTransportadora = T("ComplementoTransportadora");
  R.CidadeTransportadora = T("CidadeTransportadora");
  R.EstadoTransportadora = T("EstadoTransportadora");
  R.Placa = T("PlacaVeiculo");
  R.UfPlaca = T("UFPlacaVeiculo");
  R.Volumes = V("TotalVolumes");
  R.Especie = T("EspecieComplemento");
  R.Marca = T("MarcaComplemento");
  R.NumeracaoVolumes = T("NumeroComplemento");
  R.PesoLiquido = V("TotalPesoLiquido");
  R.PesoBruto = V("TotalPesoBruto");
  R.MensagemAdicional = T("MensagemAdicional");
  R.MensagemFiscal = T("MensagemFiscal");
  R.MensagemCalculada = T("MensagemCalculada");
  for (I.First(); !I.Eof(); I.Next())
    R.Itens.push_back({I.FieldByName("CodigoProduto").AsString(), I.FieldByName("DescricaoProduto").AsString(),
                       I.FieldByName("CodigoNatureza").AsString(), I.FieldByName("ClassificacaoIpi").AsString(),
                       I.FieldByName("CodigoUnidade").AsString(), I.FieldByName("QuantidadeItem").AsBCD(),
                       I.FieldByName("ValorUnitario").AsBCD(), I.FieldByName("OrigemMercadoria").AsInteger(),
                       I.FieldByName("SituacaoTributariaIcms").AsInteger(), I.FieldByName("AliquotaIcms").AsBCD(),
                       I.FieldByName("AliquotaIpi").AsBCD(), I.FieldByName("ValorIpi").AsBCD()});
  for (P.First(); !P.Eof(); P.Next())
    R.Parcelas.push_back({P.FieldByName("DocumentoParcela").AsString(), P.FieldByName("ValorTotal").AsBCD(),
                          P.FieldByName("DataVencimento").AsDateTime()});
  for (C.First(); !C.Eof(); C.Next())
    R.Naturezas.push_back({C.FieldByName("CodigoNatureza").AsString(), C.FieldByName("ValorTotal").AsBCD()});
  return R;
}

void GeraArquivoREDF(TTelaGenerica& Tela) {
  TClientDataSet& P = Tela.DataSet();
  const int Empresa = KvAmbiente().PkEmpresa();
  const int Serie = P.FieldByName("FK_SerieNota").AsInteger();
  TKvClientDataSet E, N, I, Parcelas, Naturezas;
  AbreExportacao(Tela, E, "dspEmpresas", {{"iFK_Empresas", TValor::Inteiro32(Empresa)}});
  AbreExportacao(Tela, N, "dspNotasFiscaisSaida",
                 {{"iFK_Empresas", TValor::Inteiro32(Empresa)},
                  {"iFK_SerieNota", TValor::Inteiro32(Serie)},
                  {"iNotaInicial", TValor::Inteiro32(NumeroEscolhidoREDF(Tela, "NotaInicial", 0))},
                  {"iNotaFinal", TValor::Inteiro32(NumeroEscolhidoREDF(Tela, "NotaFinal", 999999999))},
                  {"dInicial", TValor::Data(P.FieldByName("DataInicial").AsDateTime())},
                  {"dFinal", TValor::Data(P.FieldByName("DataFinal").AsDateTime())},
                  {"sInclueCancelas", TValor::Texto("S")}});
  if (N.IsEmpty()) return;
  I.SetDataSetField(&N.FieldByName("QItensNotaFiscalSaida"));
  Parcelas.SetDataSetField(&N.FieldByName("QParcelas"));
  Naturezas.SetDataSetField(&N.FieldByName("QNaturezas"));
  std::vector<TNotaREDF> Notas;
  for (N.First(); !N.Eof(); N.Next()) Notas.push_back(NotaREDF(N, I, Parcelas, Naturezas));
  TOpcoesREDF O;
  O.Operacao = Utf8::Apara(P.FieldByName("TipoOperacao").AsString()) == "R" ? 'R' : 'I';
  O.Registro60 = P.FieldByName("Registro60").AsString() == "S";
  const std::string Mensagens = P.FieldByName("Mensagens").AsString();
  O.Mensagens = Mensagens == "0"   ? TMensagensREDF::Todas
                : Mensagens == "1" ? TMensagensREDF::Nenhuma
                : Mensagens == "3" ? TMensagensREDF::SoNaoFiscal
                                   : TMensagensREDF::SoFiscal;
  const std::string Inclusao = Utf8::Apara(P.FieldByName("ArquivoNF").AsString());
  const std::string Cancelamento = Utf8::Apara(P.FieldByName("ArquivoNFCanc").AsString());
  TArquivosREDF A;
  const bool Gravou =
      GravaArquivosExportacao(Utf8::Apara(P.FieldByName("Diretorio").AsString()), [&](TGravacaoArquivos& G) {
        A = NoArquivo(Inclusao, [&] {
          return GeraREDF(E.FieldByName("Cnpj").AsString(), E.FieldByName("CCM").AsString(), Notas, O);
        });
        const size_t Primeiro = G.Abre(Inclusao, TCodificacaoArquivo::Utf8ComBom);
        for (const std::string& L : A.Inclusao) G.Linha(Primeiro, L);
        if (A.Cancelamento.empty()) return;
        const size_t Segundo = G.Abre(Cancelamento, TCodificacaoArquivo::Utf8ComBom);
        for (const std::string& L : A.Cancelamento) G.Linha(Segundo, L);
      });
  if (Gravou) Mensagem(MensagemREDF(A), 2);
}

}  // namespace

extern const DefinicaoTela ExportaREDF{
    .Classe = "TExportaREDF",
    .Caption = "Envio da Nota Fiscal Paulista - REDF (Notas Fiscais Modelo 1 e 1A)",
    .Rotina = "AbreExportaREDF",
    .Argumentos = "",
    .Modulo = "DMExportaREDF",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Grupos = {{.Nome = "GrpNotas",
                .Caption = "Notas Fiscais",
                .Campos = {{.Campo = "DataInicial",
                            .Caption = "Data Inicial",
                            .Tipo = TTipoCampo::Data,
                            .Nome = "EDDataInicial",
                            .Obrigatorio = true},
                           {.Campo = "DataFinal",
                            .Caption = "Data Final",
                            .Tipo = TTipoCampo::Data,
                            .Nome = "EDDataFinal",
                            .Obrigatorio = true,
                            .MesmaLinha = true},
                           {.Campo = "FK_SerieNota",
                            .Caption = "Série",
                            .Tipo = TTipoCampo::Lookup,
                            .Nome = "DbLCBSerieNota",
                            .Lookup = "SeriesNota",
                            .Dica = "Todas as Séries de Nota Fiscal de Saída"},
                           NumeroREDF("NotaInicial", "Nota Inicial", "DbLCBCodigoInicial", false),
                           NumeroREDF("NotaFinal", "Nota Final", "DbLCBCodigoFinal", true),
                           {.Campo = "TipoOperacao",
                            .Caption = "Tipo",
                            .Tipo = TTipoCampo::Lista,
                            .Nome = "DbCBTipo",
                            .Tamanho = 1,
                            .TamanhoDigitado = 18,
                            .Maiusculas = true,
                            .Obrigatorio = true,
                            .ItensFixos = {"I - Inclsão", "R - Retificação"}}}},
               {.Nome = "GrpRegistros",
                .Caption = "Registros",
                .Campos = {{.Campo = "Registro60",
                            .Caption = "Gera Registro de Faturas e Observações",
                            .Tipo = TTipoCampo::SimNao,
                            .Nome = "CBRegistro60"},
                           {.Campo = "Mensagens",
                            .Caption = "Mensagens",
                            .Tipo = TTipoCampo::Opcoes,
                            .Nome = "RGMensagens",
                            .Opcoes = {{"Todas", "0"}, {"Nenhuma", "1"}, {"Só Fiscal", "2"}, {"Só Não Fiscal", "3"}}},
                           {.Campo = "NotasCanceladas",
                            .Caption = "Enviar Notas Canceladas",
                            .Tipo = TTipoCampo::SimNao,
                            .Nome = "CBNotasCanceladas"}}},
               {.Nome = "GrpArquivos",
                .Caption = "Arquivos",
                .Campos = {{.Campo = "Diretorio",
                            .Caption = "Diretório",
                            .Nome = "ECDiretorio",
                            .Tamanho = 250,
                            .TamanhoDigitado = 50,
                            .Obrigatorio = true},
                           {.Campo = "ArquivoNF",
                            .Caption = "Arquivo de Inclusão",
                            .Nome = "ECArquivoNF",
                            .Tamanho = 100,
                            .TamanhoDigitado = 30,
                            .Obrigatorio = true},
                           {.Campo = "ArquivoNFCanc",
                            .Caption = "Arquivo de Cancelamentos",
                            .Nome = "ECArquivoNFCanc",
                            .Tamanho = 100,
                            .TamanhoDigitado = 30,
                            .Obrigatorio = true}}}},
    .Padroes = {{"TipoOperacao", "I"},
                {"Registro60", "S"},
                {"Mensagens", "2"},
                {"NotasCanceladas", "S"},
                {"ArquivoNF", "REDF_Inclusao.txt"},
                {"ArquivoNFCanc", "REDF_Cancelamentos.txt"}},
    .Botoes = {{"BtnPastas", "&Pastas"}},
    .Eventos = {{"TExportaREDF", "OnShow", PadroesREDF},
                {"cdsParametros", "FK_SerieNota.OnChange", SerieEscolhidaREDF},
                {"cdsParametros", "Registro60.OnChange", RegistroSessentaREDF},
                {"BtnPastas", "OnClick", [](TTelaGenerica& Tela) { EscolhePastaExportacao(Tela, "Diretorio"); }}},
    .Execucao = {.Texto = "Gerando Arquivo para remessa das Notas Fiscal (REDF).", .Executa = GeraArquivoREDF},
};
