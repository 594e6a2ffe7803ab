#pragma once
// Two small screens for the tests of colours by data, on a real database:
// the available credit of a position, red below zero, with the code's
// background a banner's light red then and a focus colour on the
// description; the user-defined fields as a tree by their parent field,
// those created in blue.
#include <string>
#include <vector>

#include "forms/comum/DefinicaoTela.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "tests/forms/SessaoTelas.h"

inline const DefinicaoTela LimiteCoresTeste{
    .Classe = "TCadLimiteCores",
    .Caption = "Limite",
    .Rotina = "AbreCadLimiteCores",
    .Modulo = "DMCadCargos",
    .Provedor = "dspCargos",
    .DataSet = "cdsCargos",
    .Barra = {.Tabela = "CARGOS", .CampoChave = "Codigo"},
    .Campos = {{.Campo = "Codigo",
                .Caption = "Código",
                .Tipo = TTipoCampo::Numero,
                .Digitos = 4,
                .Cores =
                    [](const TClientDataSet& Linha) {
                      return TCoresLinha{
                          .Cor = Linha.FieldByName("SALARIOBASE").AsCurrency() < Currency(0) ? 8421631 : clBtnFace};
                    }},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 50, .CorFoco = clInfoBk},
               {.Campo = "SalarioBase",
                .Caption = "Valor de Limite Disponivel",
                .Tipo = TTipoCampo::Numero,
                .Nome = "ENLimiteDisponivel",
                .Picture = "9.999.999.999.999,99",
                .Cores =
                    [](const TClientDataSet& Linha) {
                      return TCoresLinha{.CorFonte =
                                             Linha.FieldByName("SALARIOBASE").AsCurrency() < Currency(0) ? 255 : 0};
                    }}},
};

// The form's row and two positions: 1 at -0,01, 2 at 0.
inline void PreparaLimitesTeste(TSessaoTelas& Sessao) {
  Sessao.Executa({"insert into FORMS (PK, FK_SISTEMAS, NOMEINTERNO) values (9395, 2, 'CadLimiteCores')",
                  "insert into CARGOS (PK, CODIGO, DESCRICAO, SALARIOBASE) values (1, 1, 'NEGATIVO', -0.01)",
                  "insert into CARGOS (PK, CODIGO, DESCRICAO, SALARIOBASE) values (2, 2, 'ZERADO', 0)"});
}

inline const DefinicaoTela CamposArvoreTeste{
    .Classe = "TCadCamposArvore",
    .Caption = "Campos",
    .Rotina = "AbreCadCamposArvore",
    .Modulo = "DMCadCamposMD",
    .Provedor = "dspCampos",
    .DataSet = "cdsCampos",
    .Barra = {.Tabela = "CAMPOSMD"},
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 60}},
    .Arvore = {.Nome = "TVCampos",
               .CampoPai = "FK_CamposMD",
               .CampoTexto = "Descricao",
               .Cor = [](const TClientDataSet& Linha) {
                 return Linha.FieldByName("CRIA").AsString() == "S" ? clBlue : clDefault;
               }},
};

// The form's row and the fields (key and code alike; "*" created): Endereço*
// (10) with Número (11) and Bairro (14) under it and Complemento* (12) under
// Número; Contato (13), Avulso (15) and Zona* (16) without a parent.
inline void PreparaCamposTeste(TSessaoTelas& Sessao) {
  const struct {
    int Pk;
    const char* Pai;
    const char* Descricao;
    const char* Cria;
  } Linhas[] = {{10, "null", "Endereço", "S"}, {11, "10", "Número", "N"},     {12, "11", "Complemento", "S"},
                {13, "null", "Contato", "N"},  {14, "10", "Bairro", "N"},     {15, "null", "Avulso", "N"},
                {16, "null", "Zona", "S"}};
  std::vector<std::string> Comandos{"insert into FORMS (PK, FK_SISTEMAS, NOMEINTERNO) values (9397, 2, 'CadCamposArvore')"};
  for (const auto& L : Linhas)
    Comandos.push_back("insert into CAMPOSMD (PK, FK_CAMPOSMD, CODIGO, DESCRICAO, CRIA) values (" +
                       std::to_string(L.Pk) + ", " + L.Pai + ", " + std::to_string(L.Pk) + ", '" + L.Descricao +
                       "', '" + L.Cria + "')");
  Sessao.Executa(Comandos);
}
